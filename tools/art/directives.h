#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace art {

// A line of a sheet, split at blanks and without its comment.
struct Line {
    int number = 0;
    std::vector<std::string> words;
};

// A line that starts with a keyword, and for `grid` the rows below it.
struct Directive : Line {
    std::vector<Line> rows;

    const std::string& keyword() const { return words.front(); }

    // These throw when the arguments, counted from 1, are not as asked.
    void expect_arguments(std::size_t count) const;
    double real(std::size_t index) const;
    int whole(std::size_t index) const;
    std::pair<int, int> range(std::size_t index) const;  // "3" or "3-7"
};

bool is_keyword(std::string_view word);

std::vector<Directive> read_directives(const std::filesystem::path& file);

}  // namespace art
