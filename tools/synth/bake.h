#pragma once

#include <filesystem>

namespace synth {

// Renders a score (.score) or an effect (any other name) to Ogg Vorbis. Throws, naming the source file and where it
// can the line, before anything is written.
void bake(const std::filesystem::path& source, const std::filesystem::path& ogg);

}  // namespace synth
