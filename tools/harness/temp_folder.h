#pragma once

#include <filesystem>

// An empty folder that goes, with all that is in it, when this does.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const std::filesystem::path& path() const { return folder; }

private:
    std::filesystem::path folder;
};
