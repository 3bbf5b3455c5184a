#include "engine/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <utility>

#include "engine/host.h"
#include "engine/log.h"

namespace fs = std::filesystem;

namespace {

constexpr int longest_chain_of_links = 40;

// `<name>.<process>-<n>.tmp`: each write has its own, so two processes never write into one draft.
fs::path draft_for(const fs::path& file) {
    static int drafts = 0;
    return fmt::format("{}.{}-{}.tmp", file.string(), ::getpid(), ++drafts);
}

bool all_digits(std::string_view part) {
    return !part.empty() && std::ranges::all_of(part, [](unsigned char c) { return std::isdigit(c); });
}

// `<a>-<n>`, where `a` is a number too, or for a label a lower-case word that may hold dashes.
bool numbered(std::string_view part, bool labelled) {
    const std::size_t dash = part.rfind('-');
    if (dash == std::string_view::npos || !all_digits(part.substr(dash + 1))) return false;
    const std::string_view head = part.substr(0, dash);
    if (!labelled) return all_digits(head);
    return !head.empty() && std::ranges::all_of(head, [](unsigned char c) { return std::islower(c) || c == '-'; });
}

// Whether `name` is that of a draft of `file`, or of a copy kept beside it: `<file>.<process>-<n>.tmp` or
// `<file>.<label>-<n>.<process>-<n>.tmp`.
bool is_draft_of(std::string_view file, std::string_view name) {
    constexpr std::string_view suffix = ".tmp";
    if (name.size() <= file.size() + suffix.size() || !name.starts_with(file) || !name.ends_with(suffix)) return false;
    std::string_view mark = name.substr(file.size(), name.size() - file.size() - suffix.size());
    if (!mark.starts_with('.')) return false;
    mark.remove_prefix(1);
    const std::size_t dot = mark.find('.');
    if (dot == std::string_view::npos) return numbered(mark, false);
    return numbered(mark.substr(0, dot), true) && numbered(mark.substr(dot + 1), false);
}

// The file that a chain of links ends at, which need not exist yet. A relative link starts from its own folder.
fs::path end_of_links(fs::path path) {
    for (int hop = 0; hop < longest_chain_of_links; ++hop) {
        std::error_code error;
        if (!fs::is_symlink(fs::symlink_status(path, error))) break;
        const fs::path target = fs::read_symlink(path, error);
        if (error) break;
        path = target.is_absolute() ? target : path.parent_path() / target;
    }
    return path.lexically_normal();
}

// Far more copies than the game keeps in any lifetime. A name numbered above it was made by hand, and isn't counted:
// above such a number there may be none left to count on to.
constexpr std::uintmax_t most_copies = std::uintmax_t{1} << 40;

// The `<name>.<label>-<n>` with the highest n beside the file, if any. Numbers that a player skipped or freed by
// renaming one back stay unused, so the highest is always the newest.
std::optional<std::pair<fs::path, std::uintmax_t>> newest_beside(const fs::path& path, std::string_view label) {
    const std::string prefix = fmt::format("{}.{}-", path.filename().string(), label);
    std::optional<std::pair<fs::path, std::uintmax_t>> newest;
    std::error_code error;
    for (fs::directory_iterator entry(path.has_parent_path() ? path.parent_path() : ".", error);
         !error && entry != fs::directory_iterator(); entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        if (!name.starts_with(prefix) || name.size() == prefix.size()) continue;
        std::uintmax_t number = 0;
        const char* const end = name.data() + name.size();
        const auto [stop, fault] = std::from_chars(name.data() + prefix.size(), end, number);
        if (fault == std::errc{} && stop == end && number <= most_copies && (!newest || number > newest->second))
            newest.emplace(entry->path(), number);
    }
    return newest;
}

// The `<name>.<label>-<n>` one above the newest, or the next free one after it. There is no most.
std::optional<fs::path> free_name_beside(const fs::path& path, std::string_view label) {
    const auto newest = newest_beside(path, label);
    for (std::uintmax_t number = newest ? newest->second + 1 : 1; number != 0; ++number) {
        fs::path beside = fmt::format("{}.{}-{}", path.string(), label, number);
        if (!file_exists(beside)) return beside;
    }
    return {};
}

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

// Fills the whole of `content`.
bool read_all(int file, std::string& content) {
    for (std::size_t done = 0; done < content.size();) {
        const ssize_t got = ::read(file, content.data() + done, content.size() - done);
        if (got > 0) {
            done += got;
        } else if (got == 0 || errno != EINTR) {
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

std::string shown_path(const fs::path& file) {
    const fs::path inside = file.lexically_normal().lexically_relative(fs::path(host.save_dir).lexically_normal());
    return inside.empty() || *inside.begin() == ".." ? file.string() : inside.string();
}

bool file_exists(const fs::path& path) {
    std::error_code error;
    return fs::symlink_status(path, error).type() != fs::file_type::not_found;
}

FileLookup look_up(const fs::path& path) {
    FileLookup lookup;
    const fs::file_type type = fs::status(path, lookup.error).type();
    lookup.found = type != fs::file_type::not_found && type != fs::file_type::none;
    lookup.plain = type == fs::file_type::regular;
    if (type == fs::file_type::not_found) lookup.error.clear();
    return lookup;
}

// The size is the open file's, since another process may put a new file in its place at any moment. A pipe would
// keep the open waiting for a writer, and so none is waited for.
std::optional<std::string> read_file(const fs::path& path, std::uintmax_t largest) {
    const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (file < 0) return {};
    struct stat facts {};
    std::optional<std::string> content;
    if (::fstat(file, &facts) == 0 && S_ISREG(facts.st_mode) && static_cast<std::uintmax_t>(facts.st_size) <= largest) {
        content.emplace(static_cast<std::size_t>(facts.st_size), '\0');
        if (!read_all(file, *content)) content.reset();
    }
    ::close(file);
    return content;
}

bool write_file(const fs::path& path, std::string_view content) {
    const fs::path file = end_of_links(path);
    const fs::path folder = file.has_parent_path() ? file.parent_path() : ".";
    const fs::path draft = draft_for(file);
    std::error_code error;
    fs::create_directories(folder, error);  // if this fails, so does the next step

    if (!flush_to_disk(draft, O_WRONLY | O_CREAT | O_EXCL, content) || std::rename(draft.c_str(), file.c_str()) != 0) {
        log_line("Failed to write {}: {}", path.string(), std::strerror(errno));
        ::unlink(draft.c_str());
        return false;
    }
    // Some file systems cannot flush a folder. The file is in place all the same.
    if (!flush_to_disk(folder, O_RDONLY)) log_line("Could not flush {}: {}", folder.string(), std::strerror(errno));
    return true;
}

bool can_write(const fs::path& path, std::string_view content) {
    const fs::path draft = draft_for(end_of_links(path));
    const bool written = flush_to_disk(draft, O_WRONLY | O_CREAT | O_EXCL, content);
    if (!written) log_line("Cannot write beside {}: {}", path.string(), std::strerror(errno));
    ::unlink(draft.c_str());
    return written;
}

void delete_file(const fs::path& path) {
    std::error_code error;
    fs::remove(path, error);
    if (error) log_line("Failed to delete {}: {}", path.string(), error.message());
}

// A link stays where it is, so that what is written next goes through it to the same place.
std::optional<fs::path> move_aside(const fs::path& path, std::string_view label) {
    const fs::path file = end_of_links(path);
    std::error_code error;
    if (!fs::is_regular_file(fs::symlink_status(file, error))) return {};
    auto aside = free_name_beside(file, label);
    if (aside && std::rename(file.c_str(), aside->c_str()) != 0) return {};
    return aside;
}

std::optional<KeptAside> keep_aside(const fs::path& path, std::string_view label, std::string_view content) {
    if (const auto newest = newest_beside(path, label)) {
        if (read_file(newest->first, content.size()) == content) return KeptAside{newest->first, true};
    }
    auto aside = free_name_beside(path, label);
    if (!aside || !write_file(*aside, content)) return {};
    return KeptAside{*aside, false};
}

void remove_stale_drafts(const fs::path& path) {
    // A copy kept of a link lies beside the link, while what is written through it lies beside the file it names.
    for (const fs::path& file : {path.lexically_normal(), end_of_links(path)}) {
        const fs::path folder = file.has_parent_path() ? file.parent_path() : ".";
        const std::string name = file.filename().string();
        // Stepped by hand, since the loop's own step throws on a folder it can't read.
        std::error_code error;
        for (fs::directory_iterator entry(folder, error); !error && entry != fs::directory_iterator();
             entry.increment(error)) {
            if (is_draft_of(name, entry->path().filename().string()) && entry->is_regular_file(error)) {
                delete_file(entry->path());
            }
        }
    }
}

FolderLock::FolderLock(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);  // if this fails, nobody can hold it
    handle = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    elsewhere = handle >= 0 && ::flock(handle, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
}

bool FolderLock::take() {
    if (elsewhere && ::flock(handle, LOCK_EX | LOCK_NB) == 0) elsewhere = false;
    return !elsewhere;
}

FolderLock::FolderLock(FolderLock&& other) noexcept
    : handle(std::exchange(other.handle, -1)), elsewhere(std::exchange(other.elsewhere, false)) {}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
    std::swap(handle, other.handle);
    std::swap(elsewhere, other.elsewhere);
    return *this;
}

// Closing lets go of the lock, unless a copy of this process made by fork still shares it.
FolderLock::~FolderLock() {
    if (handle >= 0) ::close(handle);
}
