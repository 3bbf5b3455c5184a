/*
 * Holds what the simulated services share: a queue of callbacks and a store of named numbers.
 * Callbacks are filed under the frame they are due in, and `update` moves the frame on and runs
 * them. The ledger answers from memory and rewrites its whole file on each change, provided it
 * keeps the file and no unreadable one is in the way.
 */
#include "services/backstage.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <limits>
#include <optional>
#include <utility>

#include "engine/files.h"
#include "engine/host.h"
#include "engine/log.h"

bool Backstage::reachable() const {
    return conditions.available && host.os.online;
}

void Backstage::answer_later(std::function<void()> answer) {
    // The conditions count at the time of the request: going offline later doesn't stop an answer
    // already booked.
    if (reachable() && !conditions.silent) agenda.emplace(frame + conditions.answer_frames, std::move(answer));
}

void Backstage::show_card(std::string text, std::function<void()> on_close) {
    card_text = std::move(text);
    agenda.emplace(frame + conditions.card_frames, [this, on_close = std::move(on_close)] {
        card_text.clear();
        // The card comes down even when silent, and only the callback is withheld.
        if (!conditions.silent) on_close();
    });
}

// Each entry is taken out of the agenda before it runs, so a callback may book others. One booked
// with a delay of 0 still runs in this same call.
void Backstage::update() {
    ++frame;
    while (!agenda.empty() && agenda.begin()->first <= frame) agenda.extract(agenda.begin()).mapped()();
}

namespace {

struct Entry {
    std::string name;
    int value = 0;
};

// `name value`, the value held to what an int can count. Nothing for any other line. The gap, and blanks at the end,
// may be any spaces and tabs, as typed in an editor.
std::optional<Entry> read_entry(std::string_view line) {
    constexpr std::string_view blanks = " \t";
    // On a line of blanks the search gives `npos`, and adding 1 wraps it to 0, which leaves an
    // empty line.
    line = line.substr(0, line.find_last_not_of(blanks) + 1);
    const std::size_t gap = line.find_first_of(blanks);
    if (gap == 0 || gap == std::string_view::npos) return {};
    const std::string_view name = line.substr(0, gap);
    const std::string_view number = line.substr(line.find_first_not_of(blanks, gap));
    if (!std::ranges::all_of(name, [](unsigned char c) { return std::isgraph(c); })) return {};

    using limits = std::numeric_limits<int>;
    long long value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    // All of the text has to be used up, so "12x" is refused. This holds for numbers out of range
    // too, since `from_chars` still moves `end` past their digits.
    if (number.empty() || end != number.data() + number.size()) return {};
    // `from_chars` leaves `value` alone on overflow, so the sign picks the limit. A number such as
    // 3000000000 fits here, and is cut to 2147483647 by the clamp below.
    if (error == std::errc::result_out_of_range) value = number.front() == '-' ? limits::min() : limits::max();
    if (error != std::errc{} && error != std::errc::result_out_of_range) return {};
    return Entry{std::string(name), static_cast<int>(std::clamp<long long>(value, limits::min(), limits::max()))};
}

}  // namespace

Ledger::Ledger(std::filesystem::path path, bool keeps_file) : file(std::move(path)), keeps_file(keeps_file) {
    read();
}

void Ledger::read() {
    if (keeps_file) remove_stale_drafts(file);
    const FileLookup lookup = look_up(file);
    // No file at all is an ordinary start, with every entry at 0.
    if (!lookup.found && !lookup.error) return;

    const auto content = lookup.error ? std::nullopt : read_file(file);
    const std::string text = content.value_or("");
    bool any_read = false;
    // As an editor may leave it: with a byte-order mark, and lines that end in CR LF.
    std::string_view rest = text;
    if (rest.starts_with("\xEF\xBB\xBF")) rest.remove_prefix(3);
    while (!rest.empty()) {
        const std::size_t end = std::min(rest.find('\n'), rest.size());
        std::string_view line = rest.substr(0, end);
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (const auto entry = read_entry(line)) {
            values[entry->name] = entry->value;
            any_read = true;
        }
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    const bool blank = content && text.find_first_not_of(" \t\r\n") == std::string::npos;
    // One readable line is enough to go on using the file, and the next `store` then drops the
    // lines that were skipped. A blank file has nothing to lose and may be written over.
    if (any_read || blank || !keeps_file) return;

    const auto aside = lookup.error ? std::nullopt : move_aside(file);
    stuck = !aside;
    if (lookup.error) {
        log_line("Stand-in: {} cannot be looked up ({}), and stays untouched", file.string(), lookup.error.message());
    } else if (aside) {
        log_line("Stand-in: {} cannot be read, and is kept as {}", file.string(), shown_path(*aside));
    } else {
        log_line("Stand-in: {} cannot be read, nor moved aside, and stays untouched", file.string());
    }
}

void Ledger::take_file() {
    if (keeps_file) return;
    // Set before `read`, which clears stale drafts and moves an unreadable file aside only for a
    // ledger that keeps its file.
    keeps_file = true;
    // What the other copy kept last, with what this run did beside it. Each entry only ever grows, short of a reset.
    const auto own = std::exchange(values, {});
    read();
    const auto theirs = values;
    // With 5 in the file and 3 from this run the entry stays 5, and with 7 from this run it
    // becomes 7.
    for (const auto& [name, value] : own) values[name] = std::max(values[name], value);
    if (values != theirs) store();
}

int Ledger::get(std::string_view name) const {
    const auto entry = values.find(name);
    return entry == values.end() ? 0 : entry->second;
}

// A name needs to be printable and free of blanks, or `read_entry` will skip its line on the next
// start.
void Ledger::set(std::string_view name, int value) {
    if (get(name) == value) return;
    values[std::string(name)] = value;
    store();
}

void Ledger::clear() {
    values.clear();
    store();
}

std::string Ledger::listing() const {
    std::string lines;
    for (const auto& [name, value] : values) lines += fmt::format("{} {}\n", name, value);
    return lines;
}

void Ledger::store() const {
    if (!keeps_file) return;
    // `stuck` is tested first, so `write_file` is never reached while an unreadable file is in
    // place.
    if (stuck || !write_file(file, listing()))
        log_line("Stand-in: the change to {} lasts for this run only", file.string());
}
