#pragma once

#include <filesystem>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>

namespace art {

// A mistake in a source file, worded like a compiler's so that editors can jump to it.
struct SourceError : std::runtime_error {
    SourceError(const std::filesystem::path& file, int line, std::string_view message);
};

std::string read_file(const std::filesystem::path& file);

// Leaves a file that already holds `bytes` untouched, so that nothing is rebuilt for it.
void write_if_changed(const std::filesystem::path& file, std::string_view bytes);

// Removes the files under `folder` that begin with `notice` but are not among `kept`: what a bake wrote for a sheet
// that is gone, so that an include of it fails at once rather than at the link.
void remove_unwritten(const std::filesystem::path& folder, const std::set<std::filesystem::path>& kept,
                      std::string_view notice);

}  // namespace art
