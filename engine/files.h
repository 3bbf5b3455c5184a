#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

// The largest file of ours, in bytes. Anything larger is not one that we wrote.
constexpr std::uintmax_t largest_file = 1 << 20;

// A file of that name in the save folder.
std::filesystem::path save_path(std::string_view name);

// For a player to find the file by: from the save folder if it lies inside, else the whole path.
std::string shown_path(const std::filesystem::path& file);

// Whether the name is taken, be it by a link to nothing.
bool file_exists(const std::filesystem::path& path);

// Whether there is a file to read behind the name, links followed. `error` is set when that can't be told, for a name
// that is too long or a folder that can't be searched; a file that is plainly missing is no error.
struct FileLookup {
    bool found = false;
    bool plain = false;  // a file of data, not a folder, a pipe or a device
    std::error_code error;
};
FileLookup look_up(const std::filesystem::path& path);

// Nothing if it is missing, unreadable, or larger than `largest`.
std::optional<std::string> read_file(const std::filesystem::path& path, std::uintmax_t largest = largest_file);
// Makes the folder if need be, and replaces the file whole or not at all. A link is written through, so the file that
// it names is replaced and the link stays. A failure is logged.
[[nodiscard]] bool write_file(const std::filesystem::path& path, std::string_view content);
// Whether `content` could replace the file now: a draft of it is written where `write_file` would write one, and
// thrown away. The file is left as it is.
[[nodiscard]] bool can_write(const std::filesystem::path& path, std::string_view content);
void delete_file(const std::filesystem::path& path);
// Rename the file to `<name>.<label>-<n>`, numbered one above the newest there is. Nothing on failure, and nothing
// but a plain file is moved. A link is not moved: the file that it names is, within its own folder.
[[nodiscard]] std::optional<std::filesystem::path> move_aside(const std::filesystem::path& path,
                                                              std::string_view label = "damaged");
// Writes the content beside the name given as the next `<name>.<label>-<n>`, unless the newest of those holds just that
// already. Returns where the content is kept; nothing on failure.
struct KeptAside {
    std::filesystem::path path;
    bool already = false;  // the newest copy held just that, and nothing was written
};
[[nodiscard]] std::optional<KeptAside> keep_aside(const std::filesystem::path& path, std::string_view label,
                                                  std::string_view content);

// Deletes the drafts of the file, and of the copies kept beside it, that writes left half made when their process
// died. They lie beside the file that a link names. Only for the holder of the folder's lock. Nothing else is touched:
// the folder may hold other programs' files too.
void remove_stale_drafts(const std::filesystem::path& file);

// An advisory lock on a folder, held from its making to its end, or to the end of the process. It never waits.
class FolderLock {
public:
    FolderLock() = default;
    // Makes the folder if need be.
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(FolderLock&& other) noexcept;
    FolderLock& operator=(FolderLock&& other) noexcept;
    ~FolderLock();

    // True only when another holder, in this process or another, has the folder. A folder that can't be opened
    // can't be shared either.
    bool held_elsewhere() const { return elsewhere; }
    // Takes the lock if its other holder has let it go. True once this one holds it.
    bool take();

private:
    int handle = -1;
    bool elsewhere = false;
};
