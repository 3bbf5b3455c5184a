/*
 * Reads, writes and clears away whole files as raw bytes, and words errors as file, line and
 * message. Writing and clearing both look at existing files through read_file, so one that can't
 * be read stops them with a runtime_error.
 */
#include "tools/art/files.h"

#include <fmt/core.h>

#include <fstream>
#include <iterator>
#include <vector>

namespace art {

SourceError::SourceError(const std::filesystem::path& file, int line, std::string_view message)
    : std::runtime_error(fmt::format("{}:{}: error: {}", file.string(), line, message)) {}

std::string read_file(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    return {std::istreambuf_iterator<char>(in), {}};
}

void write_if_changed(const std::filesystem::path& file, std::string_view bytes) {
    if (exists(file) && read_file(file) == bytes) return;
    create_directories(absolute(file).parent_path());
    std::ofstream out(file, std::ios::binary);
    // The flush brings buffered write errors out here, where they can still be thrown.
    if (!(out << bytes).flush()) throw std::runtime_error("cannot write " + file.string());
}

void remove_unwritten(const std::filesystem::path& folder, const std::set<std::filesystem::path>& kept,
                      std::string_view notice) {
    if (!exists(folder)) return;
    // Collected first, because it is unspecified whether a running directory iterator notices
    // removals.
    std::vector<std::filesystem::path> stale;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        // `kept` must hold normalized paths that start from the same `folder`: a/./b is looked up
        // as a/b.
        if (!entry.is_regular_file() || kept.contains(entry.path().lexically_normal())) continue;
        if (read_file(entry.path()).starts_with(notice)) stale.push_back(entry.path());
    }
    for (const auto& file : stale) std::filesystem::remove(file);
}

}  // namespace art
