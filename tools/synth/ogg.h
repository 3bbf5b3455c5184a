#pragma once

#include <filesystem>

#include "tools/synth/signal.h"

namespace synth {

// Both throw on failure. Quality runs from 0 to 1.
void write_ogg(const std::filesystem::path& path, const std::vector<Signal>& channels, double quality);
std::vector<Signal> read_ogg(const std::filesystem::path& path);

}  // namespace synth
