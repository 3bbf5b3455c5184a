/*
 * Turns the live settings, progress and save version into one line of JSON and back, and seals
 * that line for the local file. One visitor, for_each_field, pairs each saved variable with its
 * key and range; encoding, checking, comparing and applying all go through it, so they agree on
 * what is saved. Incoming text passes through parse, which gives a discarded value instead of
 * throwing, and then load, which tests a value before it writes to a variable. Merging looks at
 * the JSON alone, without ranges, so its result still has to pass through apply_save_map to reach
 * the live state.
 */
#include "core/save_map.h"

#include <cmath>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "core/boss_data.h"
#include "core/progress.h"
#include "core/save.h"
#include "core/settings.h"
#include "engine/log.h"

namespace {

using nlohmann::json;

// Both ends belong to the range. A double holds whole numbers exactly up to 2^53, so even the
// largest version, 2^40, is compared without rounding.
struct Range {
    double min;
    double max;
};

constexpr const char* version_key = "save_data_version";
constexpr Range version_range{0, max_save_version};
constexpr Range flag{0, 1};
constexpr Range tally{0, 2e9};  // leaves an int room to go on counting

// The one list of what is saved: `field(key, variable, range)`.
template <class Visitor>
void for_each_field(Visitor field) {
    // The version is a field like the others, so applying a map also overwrites the live counter.
    // A caller that needs a higher version has to raise it again afterwards, as put_back and
    // take_over do.
    field(version_key, save_state.save_data_version_local, version_range);
    field("option_music", settings.option_music, {0, max_volume});
    field("option_sound", settings.option_sound, {0, max_volume});
    field("windowmode", settings.windowmode, flag);
    field("screen_pixel_size", settings.screen_pixel_size_saved, {1, max_window_scale});
    field("screen_shape_type", settings.screen_shape_type_saved, {0, screen_shape_square});
    field("lang", settings.lang, {0, language_count - 1});
    field("level_id", progress.level_id, {1, level_count});
    field("chara_id", progress.chara_id, {0, character_count - 1});
    field("palette_pos", settings.palette_pos, {0, palette_count - 1});
    field("crtmode_unlocked", progress.crtmode_unlocked, flag);
    field("crt_enabled", settings.crt_enabled_saved, flag);
    field("disabled_encounter", settings.desable_encounter_screen, flag);
    field("show_controls", settings.show_controls, flag);
    field("cleared_saved", progress.cleared_saved, flag);
    field("overall_maxchain", progress.overall_maxchain, tally);
    field("totalchain", progress.totalchain, tally);
    field("totalchain_achievement", progress.totalchain_achievement, flag);
    // Keys count from 1 and the array from 0, so maxstar[0] is saved as maxstar_1.
    for (int i = 0; i < floor_count; ++i) field(fmt::format("maxstar_{}", i + 1), progress.maxstar[i], tally);
    field("maxstar_total", progress.maxstar_total, tally);
    field("defeat_num", progress.defeat_num, tally);
    // The range starts at -1, so that a stored -1 comes back as it was instead of being raised to
    // 0.
    field("resultdata_maxchain", progress.resultdata_maxchain, {-1, tally.max});
    field("resultdata_time", progress.resultdata_time, tally);
    field("boss_progress", progress.boss_progress, flag);
    field("palette_progress", progress.palette_progress, flag);
    field("character_progress", progress.character_progress, flag);
}

// Held to the range that is read back: a counter that runs past its end is kept at the end, not refused at the next
// start.
template <class T>
json to_numbers(T value, Range range) {
    const double number = std::clamp(static_cast<double>(value), range.min, range.max);
    // Bools and enums take the integer path below, so true is written as 1, which is the form that
    // load accepts.
    if constexpr (std::is_floating_point_v<T>) return number;
    return static_cast<std::int64_t>(number);
}

template <class T, std::size_t length>
json to_numbers(const std::array<T, length>& values, Range range) {
    json list = json::array();
    for (T value : values) list.push_back(to_numbers(value, range));
    return list;
}

// False, with the variable untouched, if the value is unsound.
template <class T>
bool load(const json& value, T& variable, Range range) {
    // A JSON true is no number, so a flag has to be 0 or 1. The range is tested before the cast,
    // since casting a double that the type can't hold is undefined.
    if (!value.is_number()) return false;
    const double number = value.get<double>();
    if (number < range.min || number > range.max) return false;
    // For whole-number types 3.0 passes and 2.5 is refused.
    if (!std::is_floating_point_v<T> && number != std::floor(number)) return false;
    variable = static_cast<T>(number);
    return true;
}

template <class T, std::size_t length>
bool load(const json& list, std::array<T, length>& variables, Range range) {
    if (!list.is_array()) return false;
    bool sound = true;
    // One bad element doesn't stop the rest: from [1, "x", 3] the first and third are loaded, the
    // second variable stays, and the result is false. A short list leaves the remaining variables
    // as they are, and surplus elements are ignored.
    for (std::size_t i = 0; i < std::min(length, list.size()); ++i) sound &= load(list[i], variables[i], range);
    return sound;
}

// The parser would refuse the whole text for one NaN or 1e999, so each of those becomes a null first.
std::string without_non_finite_numbers(std::string_view text) {
    std::string result;
    while (!text.empty()) {
        // A delimiter at the front gives length 0, raised to 1 so that it is copied as a word of
        // its own and the loop moves on.
        const std::size_t length = std::max<std::size_t>(text.find_first_of(",:[]{} \t\r\n"), 1);
        const std::string word(text.substr(0, length));
        char* end = nullptr;
        const bool finite = std::isfinite(std::strtod(word.c_str(), &end));
        // Only a word that strtod reads to its end and finds not finite is replaced: 1e999 becomes
        // null, while 12 and a quoted "nan" stay.
        result += finite || *end != '\0' ? word : "null";
        // By the word's size, since length is npos when no delimiter is left.
        text.remove_prefix(word.size());
    }
    return result;
}

// A save map nests two deep. Much deeper text is refused unread, since taking it apart, comparing it or quoting it
// would go as deep into the stack.
constexpr int deepest_nesting = 16;

bool nested_too_deeply(std::string_view text) {
    int depth = 0;
    bool in_string = false;
    bool escaped = false;
    for (const char c : text) {
        if (in_string) {
            // Reads escaped before the next line updates it. In "a\"[" the backslash sets it, the
            // quote after it therefore doesn't end the string, and the bracket isn't counted.
            in_string = escaped || c != '"';
            escaped = !escaped && c == '\\';
        } else if (c == '"') {
            in_string = true;
        } else if (c == '[' || c == '{') {
            if (++depth > deepest_nesting) return true;
        } else if (c == ']' || c == '}') {
            // Stray closers can take the depth below zero and let more openers by, but the parser
            // stops with an error at the first closer that matches nothing.
            --depth;
        }
    }
    return false;
}

json parse(std::string_view text) {
    if (nested_too_deeply(text)) return json(json::value_t::discarded);
    // The last argument turns exceptions off: a syntax error gives a discarded value, for which
    // is_object and contains are both false.
    return json::parse(without_non_finite_numbers(text), nullptr, false);
}

// FNV-1a.
std::uint64_t checksum(std::string_view text) {
    std::uint64_t hash = 0xCBF29CE484222325;
    // The bytes are taken as unsigned, because a signed char from 0x80 up would spread its sign
    // over the high bits and make the hash depend on the platform.
    for (unsigned char byte : text) hash = (hash ^ byte) * 0x100000001B3;
    return hash;
}

// Unsealing compares these letter for letter, so changing one makes the files already written with
// it unreadable.
constexpr std::string_view save_heading = "save";
constexpr std::string_view kept_heading = "kept save";

// Undoes what an editor may do to the file without touching the map in it: a byte-order mark, lines that end in CR LF,
// and blank lines, or none, at the end. A line of spaces or tabs is as blank.
std::string as_written_by_the_game(std::string_view file) {
    constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";
    if (file.starts_with(byte_order_mark)) file.remove_prefix(byte_order_mark.size());
    std::string plain;
    for (std::size_t i = 0; i < file.size(); ++i) {
        if (file[i] != '\r' || i + 1 == file.size() || file[i + 1] != '\n') plain += file[i];
    }
    // If everything is blank, find_last_not_of gives npos, and npos + 1 is 0, so the whole text is
    // erased.
    plain.erase(plain.find_last_not_of(" \t\r\n") + 1);
    return plain + '\n';
}

}  // namespace

std::string encode_save_map() {
    json map;
    for_each_field(
        [&](const std::string& key, const auto& variable, Range range) { map[key] = to_numbers(variable, range); });
    // Object keys come out sorted and without line breaks, so equal state gives equal text and an
    // equal checksum.
    return map.dump();
}

std::optional<std::int64_t> save_map_version(std::string_view text) {
    const json map = parse(text);
    std::int64_t version = 0;
    // The key is looked for first, because operator[] on a const json must not be given a missing
    // one.
    if (!map.contains(version_key) || !load(map[version_key], version, version_range)) return {};
    return version;
}

std::string save_map_fault(std::string_view text) {
    // Tested here as well as in parse, whose discarded value would otherwise be reported as not
    // being a map.
    if (nested_too_deeply(text)) return fmt::format("it nests more than {} deep", deepest_nesting);
    const json map = parse(text);
    if (!map.is_object()) return "it is not a map";
    if (!map.contains(version_key)) return fmt::format("it has no {}", version_key);

    std::string fault;
    for_each_field([&](const std::string& key, const auto& variable, Range range) {
        // Loads into a copy, so that checking never changes the live state. The version is among
        // the fields, so an empty fault also means that save_map_version has a value, which
        // load_game's choice of copy relies on.
        auto unused = variable;
        if (fault.empty() && map.contains(key) && !load(map[key], unused, range)) {
            constexpr std::size_t longest_quote = 40;
            fault = fmt::format("its {} holds {}", key, map[key].dump().substr(0, longest_quote));
        }
    });
    return fault;
}

bool same_save_map(std::string_view a, std::string_view b) {
    const json first = parse(a);
    const json second = parse(b);
    if (!first.is_object() || !second.is_object()) return first == second;
    bool same = true;
    for_each_field([&](const std::string& key, const auto& /*variable*/, Range /*range*/) {
        // A missing key reads as null, so a key that both maps lack counts as equal.
        if (key != version_key) same = same && first.value(key, json()) == second.value(key, json());
    });
    return same;
}

std::string merge_save_maps(std::string_view under, std::string_view over) {
    json merged = parse(under);
    const json top = parse(over);
    if (!merged.is_object()) merged = json::object();
    if (!top.is_object()) return merged.dump();
    for (const auto& [key, value] : top.items()) {
        json& place = merged[key];
        // Only a longer list underneath is merged by element: [1, 2, 3] under [9, 8] gives [9, 8,
        // 3]. Otherwise the upper value replaces the lower one whole.
        if (place.is_array() && value.is_array() && place.size() > value.size()) {
            for (std::size_t i = 0; i < value.size(); ++i) place[i] = value[i];
        } else {
            place = value;
        }
    }
    return merged.dump();
}

void apply_save_map(std::string_view text) {
    const json map = parse(text);
    for_each_field([&](const std::string& key, auto& variable, Range range) {
        if (map.contains(key) && !load(map[key], variable, range)) log_line("Save: ignored a bad value of {}", key);
    });
    settings.screen_pixel_size = settings.screen_pixel_size_saved;
    settings.screen_shape_type = settings.screen_shape_type_saved;
    settings.crt_enabled = settings.crt_enabled_saved;
    // Comes after the live value is copied, so it changes only the saved choice.
    if (!map.contains("crtmode_unlocked")) settings.crt_enabled_saved = false;

    // Nothing ever unlocks these, and without them there would be no way into a first battle.
    progress.boss_progress[boss_data[1].uniq_id] = true;
    progress.character_progress[chara_alex] = true;
    progress.palette_progress[0] = true;
}

std::string seal_save_map(std::string_view text, bool kept_copy) {
    // The checksum is padded to 16 digits, which gives the wrapping one length per heading,
    // whatever the map.
    return fmt::format("[{}]\nchecksum={:016x}\nmap={}\n", kept_copy ? kept_heading : save_heading, checksum(text),
                       text);
}

std::optional<std::string> unseal_save_map(std::string_view file) {
    // The file as it is first, since the map itself may hold what an editor's changes look like.
    for (const std::string& plain : {std::string(file), as_written_by_the_game(file)}) {
        for (const bool kept_copy : {false, true}) {
            const std::size_t wrapping = seal_save_map("", kept_copy).size();
            // Keeps the subtraction below from wrapping round.
            if (plain.size() < wrapping) continue;
            // The wrapping's last character is the newline after the map, so the map starts at
            // wrapping - 1. Under [save] the wrapping is 38 long, so a file of 138 holds a map of
            // 100 from index 37.
            const std::string text = plain.substr(wrapping - 1, plain.size() - wrapping);
            // Sealing the text again and comparing tests heading, checksum and layout in one go.
            if (seal_save_map(text, kept_copy) == plain && parse(text).is_object()) return text;
        }
    }
    return {};
}

// Looks at the heading alone, so it says nothing about damage; read_local_map asks only after the
// file has been unsealed.
bool sealed_as_kept_copy(std::string_view file) {
    const std::string heading = fmt::format("[{}]\n", kept_heading);
    return file.starts_with(heading) || as_written_by_the_game(file).starts_with(heading);
}
