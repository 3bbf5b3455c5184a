/*
 * Creates a uniquely named folder in the first place that allows it, and deletes it with its
 * contents at the end.
 */
#include "tools/harness/temp_folder.h"

#include <cerrno>
#include <cstdlib>

TempFolder::TempFolder() {
    // In memory where possible, so that flushing a save costs nothing.
    for (const auto& parent : {std::filesystem::path("/dev/shm"), std::filesystem::temp_directory_path()}) {
        std::string name = parent / "catchfire-XXXXXX";
        // `mkdtemp` replaces the X's in the string itself, so `name` then holds the real path.
        if (!::mkdtemp(name.data())) continue;
        folder = name;
        return;
    }
    throw std::system_error(errno, std::generic_category(), "no temporary folder");
}

TempFolder::~TempFolder() {
    // With an error code `remove_all` reports failures there instead of throwing out of a
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}
