/*
 * Reads text into lines of words that carry the file and line they came from, and turns words into
 * checked numbers. An include line is replaced by the lines of the file it names, read by the same
 * function in turn, so the caller gets one flat list. Checks on a word end in Word::fail, so the
 * message points at the very file and line where that word stands.
 */
#include "tools/synth/source.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace synth {

void Word::fail(const std::string& message) const {
    throw SourceError(fmt::format("{}: {}", place, message));
}

Word Word::part(std::size_t from, std::size_t count) const {
    return {text.substr(from, count), place};
}

// Always gives one part more than there are separators, empty ones included: "a//b" gives "a", ""
// and "b", and an empty word gives one empty part. So front() and back() of the result can be used
// without a check.
std::vector<Word> Word::split(char separator) const {
    std::vector<Word> parts;
    std::size_t from = 0;
    for (std::size_t to = 0; (to = text.find(separator, from)) != std::string::npos; from = to + 1) {
        parts.push_back(part(from, to - from));
    }
    parts.push_back(part(from));
    return parts;
}

double Word::number() const {
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character it can't use, so "4x" is caught only by comparing
    // `stop` with the end. It also accepts "inf" and "nan", hence the last test.
    if (error != std::errc{} || stop != end || !std::isfinite(value)) fail(fmt::format("'{}' is not a number", text));
    return value;
}

double Word::positive() const {
    const double value = number();
    if (value <= 0) fail(fmt::format("'{}' must be above 0", text));
    return value;
}

double Word::share() const {
    const double value = positive();
    if (value >= 1) fail(fmt::format("'{}' must be below 1", text));
    return value;
}

int Word::count() const {
    constexpr double most = 9999;
    const double value = positive();
    // The upper limit also keeps the cast to int in range. "1e3" passes as 1000, while "2.5" and
    // "10000" fail.
    if (value != std::floor(value) || value > most) fail(fmt::format("'{}' is not a count", text));
    return static_cast<int>(value);
}

const Word& argument(const Line& line, std::size_t index) {
    if (index >= line.size()) line[0].fail(fmt::format("'{}' needs {} value(s)", line[0].text, index));
    return line[index];
}

void expect_values(const Line& line, std::size_t count) {
    // Called only for its check that enough values are there. With `count` 2 a line must have 3
    // words, and a surplus is reported at line[3], the first word too many.
    argument(line, count);
    if (line.size() > count + 1) line[count + 1].fail(fmt::format("'{}' takes {} value(s)", line[0].text, count));
}

namespace {

using OpenFiles = std::vector<std::filesystem::path>;

std::vector<Line> read_lines(std::istream& text, const std::filesystem::path& path, OpenFiles& open);

// The files being read are open from the outermost in, so an include that leads back to one of them would never end.
std::vector<Line> read_included(const Word& name, const std::filesystem::path& from, OpenFiles& open) {
    const std::filesystem::path path = from.parent_path() / name.text;
    // Paths are compared in canonical form, so that "x/../a" and "a" count as the same file. Only
    // files still being read are in the list, so including one twice in a row is allowed.
    if (std::ranges::find(open, std::filesystem::weakly_canonical(path)) != open.end()) {
        name.fail(fmt::format("'{}' would include itself", name.text));
    }
    std::ifstream file(path);
    if (!file) name.fail(fmt::format("cannot read '{}'", path.string()));
    return read_lines(file, path, open);
}

std::vector<Line> read_lines(std::istream& text, const std::filesystem::path& path, OpenFiles& open) {
    open.push_back(std::filesystem::weakly_canonical(path));
    std::vector<Line> lines;
    std::string row;
    for (int number = 1; std::getline(text, row); ++number) {
        const std::string place = fmt::format("{}:{}", path.string(), number);
        std::istringstream words(row);
        Line line;
        // A '#' begins a comment only at the start of a word, which leaves "f#5" whole.
        for (std::string word; words >> word && word[0] != '#';) line.push_back({word, place});
        if (line.empty()) continue;
        if (line[0].text == "include") {
            const auto included = read_included(argument(line, 1), path, open);
            lines.insert(lines.end(), included.begin(), included.end());
        } else {
            lines.push_back(std::move(line));
        }
    }
    open.pop_back();
    return lines;
}

}  // namespace

std::vector<Line> read_lines(std::istream& text, const std::filesystem::path& path) {
    OpenFiles open;
    return read_lines(text, path, open);
}

std::vector<Line> read_lines(const std::filesystem::path& path) {
    std::ifstream file(path);
    if (!file) throw SourceError(fmt::format("{}: cannot be read", path.string()));
    return read_lines(file, path);
}

}  // namespace synth
