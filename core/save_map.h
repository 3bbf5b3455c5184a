#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The save map is one line of JSON: the version, the settings and the progress, all as numbers and lists of numbers.

// A save a second for 30,000 years. Far enough below 2^53 that no number near it rounds into range when read as a
// double, and that the counter never stops growing, which would make every cloud copy tie with the local one.
constexpr std::int64_t max_save_version = std::int64_t{1} << 40;

std::string encode_save_map();

// Nothing if the text is not a map, or has no usable version.
std::optional<std::int64_t> save_map_version(std::string_view text);

// What keeps the text from being taken whole, as when a cloud copy replaces the local one: it is not a map, has no
// usable version, or holds a value of the wrong kind or out of its range. Empty if nothing does.
std::string save_map_fault(std::string_view text);

// Whether the two texts hold the same map, however they are written, whatever their versions, and whatever they hold
// under keys that the game doesn't read.
bool same_save_map(std::string_view a, std::string_view b);

// `under` with every key and list element that `over` holds put over it. So a cloud copy that lacks a key, or the end
// of a list, takes what the local save holds there rather than the default.
std::string merge_save_maps(std::string_view under, std::string_view over);

// Copies every sound value over the live one and leaves the others as they are.
void apply_save_map(std::string_view text);

// The form that the local file has, which tells damage from data. A copy kept aside is sealed as one: put back in the
// save's place, it says that the player chose it over the cloud's. Unsealing reads through what an editor may change
// without touching the map: line ends, a byte-order mark, blank lines at the end.
std::string seal_save_map(std::string_view text, bool kept_copy = false);
std::optional<std::string> unseal_save_map(std::string_view file);
bool sealed_as_kept_copy(std::string_view file);
