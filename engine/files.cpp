#include "engine/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>

#include "engine/host.h"
#include "engine/log.h"

namespace fs = std::filesystem;

namespace {

constexpr std::uintmax_t largest_file = 1 << 20;

bool write_all(int file, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = ::write(file, content.data(), content.size());
        if (written > 0) {
            content.remove_prefix(written);
        } else if (written == 0 || errno != EINTR) {
            return false;
        }
    }
    return true;
}

// Opens a file or a folder, writes the content to it and waits until that is on the disk.
bool flush_to_disk(const fs::path& path, int flags, std::string_view content = {}) {
    const int file = ::open(path.c_str(), flags | O_CLOEXEC, 0666);
    if (file < 0) return false;
    const bool flushed = write_all(file, content) && ::fsync(file) == 0;
    return ::close(file) == 0 && flushed;
}

}  // namespace

fs::path save_path(std::string_view name) {
    return fs::path(host.save_dir) / name;
}

bool file_exists(const fs::path& path) {
    std::error_code error;
    return fs::symlink_status(path, error).type() != fs::file_type::not_found;
}

std::optional<std::string> read_file(const fs::path& path) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    if (error || size > largest_file) return {};

    std::string content(size, '\0');
    if (!std::ifstream(path, std::ios::binary).read(content.data(), static_cast<std::streamsize>(size))) return {};
    return content;
}

bool write_file(const fs::path& path, std::string_view content) {
    const fs::path folder = path.has_parent_path() ? path.parent_path() : ".";
    const fs::path draft = path.string() + ".tmp";
    std::error_code error;
    fs::create_directories(folder, error);  // if this fails, so does the next step

    if (!flush_to_disk(draft, O_WRONLY | O_CREAT | O_TRUNC, content) || std::rename(draft.c_str(), path.c_str()) != 0) {
        log_line("Failed to write {}: {}", path.string(), std::strerror(errno));
        ::unlink(draft.c_str());
        return false;
    }
    // Some file systems cannot flush a folder. The file is in place all the same.
    if (!flush_to_disk(folder, O_RDONLY)) log_line("Could not flush {}: {}", folder.string(), std::strerror(errno));
    return true;
}

void delete_file(const fs::path& path) {
    std::error_code error;
    fs::remove(path, error);
    if (error) log_line("Failed to delete {}: {}", path.string(), error.message());
}

bool move_aside(const fs::path& path) {
    constexpr int most_kept = 1000;
    for (int number = 1; number <= most_kept; ++number) {
        const fs::path aside = fmt::format("{}.damaged-{}", path.string(), number);
        if (!file_exists(aside)) return std::rename(path.c_str(), aside.c_str()) == 0;
    }
    return false;
}
