#include "tools/art/files.h"

#include <fmt/core.h>

#include <fstream>
#include <iterator>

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
    if (!(out << bytes).flush()) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace art
