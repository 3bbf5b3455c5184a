/*
 * Splits a sheet file into directives and turns their arguments into numbers. read_directives
 * starts a directive with each line that has words, except that after `grid` the lines without a
 * leading keyword become its rows. It does not judge the words themselves; the methods of
 * Directive throw on a bad argument when it is asked for.
 */
#include "tools/art/directives.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <sstream>

#include "tools/art/files.h"

namespace art {
namespace {

constexpr std::string_view keywords[] = {"palette", "sprite", "like", "size", "origin",  "fps",
                                         "mask",    "svg",    "grid", "copy", "stripes", "outline"};

template <class Number>
Number parse(const std::string& word, std::string_view kind) {
    Number value{};
    const char* last = word.data() + word.size();
    const auto [end, error] = std::from_chars(word.data(), last, value);
    // The whole word must be used up, which rejects "3px". from_chars reads "inf" and "nan" as
    // doubles, so those are turned away separately.
    if (error != std::errc{} || end != last || !std::isfinite(value)) {
        throw std::runtime_error(fmt::format("'{}' is not a {}", word, kind));
    }
    return value;
}

}  // namespace

void Directive::expect_arguments(std::size_t count) const {
    if (words.size() != count + 1) throw std::runtime_error(fmt::format("'{}' takes {} argument(s)", keyword(), count));
}

double Directive::real(std::size_t index) const {
    return parse<double>(words.at(index), "number");
}

int Directive::whole(std::size_t index) const {
    return parse<int>(words.at(index), "whole number");
}

std::pair<int, int> Directive::range(std::size_t index) const {
    const std::string& word = words.at(index);
    const auto dash = word.find('-');
    const int first = parse<int>(word.substr(0, dash), "frame number");
    // "3-7" gives 3 and 7, and "3" gives 3 twice. "-3" and "3-" leave an empty part, which parse
    // rejects.
    return {first, dash == word.npos ? first : parse<int>(word.substr(dash + 1), "frame number")};
}

bool is_keyword(std::string_view word) {
    return std::ranges::count(keywords, word) > 0;
}

std::vector<Directive> read_directives(const std::filesystem::path& file) {
    std::vector<Directive> directives;
    std::istringstream source(read_file(file));
    bool in_grid = false;
    int number = 0;
    for (std::string text; std::getline(source, text);) {
        std::istringstream words(text.substr(0, text.find('#')));
        // Counted before the blank lines are skipped, so the numbers match the file's.
        Line line{++number, {std::istream_iterator<std::string>(words), {}}};
        if (line.words.empty()) continue;
        if (in_grid && !is_keyword(line.words.front())) {
            directives.back().rows.push_back(std::move(line));
        } else {
            // Has to be read before the line is moved away. in_grid is true only once a directive
            // exists, so back() above is valid.
            in_grid = line.words.front() == "grid";
            directives.push_back({std::move(line)});
        }
    }
    return directives;
}

}  // namespace art
