#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The save map is one line of JSON: the version, the settings and the progress, all as numbers and lists of numbers.

constexpr std::int64_t max_save_version = std::int64_t{1} << 53;  // beyond this a JSON number is not exact

std::string encode_save_map();

// Nothing if the text is not a map, or has no usable version.
std::optional<std::int64_t> save_map_version(std::string_view text);

// Copies every sound value over the live one and leaves the others as they are.
void apply_save_map(std::string_view text);

// The form that the local file has, which tells damage from data.
std::string seal_save_map(std::string_view text);
std::optional<std::string> unseal_save_map(std::string_view file);
