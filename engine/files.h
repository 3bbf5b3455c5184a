#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// A file of that name in the save folder.
std::filesystem::path save_path(std::string_view name);

bool file_exists(const std::filesystem::path& path);
// Nothing if it is missing, unreadable, or too large to be one of ours.
std::optional<std::string> read_file(const std::filesystem::path& path);
// Makes the folder if need be, and replaces the file whole or not at all. A failure is logged.
[[nodiscard]] bool write_file(const std::filesystem::path& path, std::string_view content);
void delete_file(const std::filesystem::path& path);
// Renames the file to `<name>.damaged-<n>`, with the first number that is free.
[[nodiscard]] bool move_aside(const std::filesystem::path& path);
