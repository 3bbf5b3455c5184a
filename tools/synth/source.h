#pragma once

#include <filesystem>
#include <istream>
#include <stdexcept>
#include <string>
#include <vector>

namespace synth {

// A fault in a source, whose message begins with "file:line: " or, for the whole file, "file: ".
struct SourceError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A blank-separated piece of a source file, which remembers where it was written.
struct Word {
    std::string text;
    std::string place;  // "file:line"

    // Throws a SourceError with "file:line: message".
    [[noreturn]] void fail(const std::string& message) const;
    // A piece of this word, at the same place.
    Word part(std::size_t from, std::size_t count = std::string::npos) const;
    std::vector<Word> split(char separator) const;
    double number() const;
    double positive() const;
    double share() const;  // above 0 and below 1
    int count() const;     // a whole number from 1
};

// Never empty; the first word is the command.
using Line = std::vector<Word>;

// The word after the command, counted from 1.
const Word& argument(const Line& line, std::size_t index);
// Fails unless the command has just so many values.
void expect_values(const Line& line, std::size_t count);

// Drops comments and blank lines, and follows `include` lines relative to `path`.
std::vector<Line> read_lines(std::istream& text, const std::filesystem::path& path);
std::vector<Line> read_lines(const std::filesystem::path& path);

}  // namespace synth
