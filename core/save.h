#pragma once

#include <cstdint>
#include <string_view>

#include "engine/files.h"

constexpr std::string_view cloud_save_file = "savedata.json";

struct SaveState {
    std::int64_t save_data_version_local = 0;  // counts the saves, so that the newer of two copies is known
    bool write_protected = false;              // a save that can't be read or looked up is in the way, and stays
    bool another_copy_saves = false;           // another copy of the game holds the save folder: this one never saves
    bool putting_back = false;       // a kept copy that the player put back, and which the cloud doesn't have yet
    bool cloud_copy_unkept = false;  // a cloud copy that couldn't be kept aside, which this run uploads nothing over
};

inline SaveState save_state;

// Once, before anything is read from the save folder. The lock lasts as long as the returned value, which should be
// the whole run. A copy of the game that doesn't get it plays on without saving, and says so.
[[nodiscard]] FolderLock claim_save_folder();

// Writes the progress and the settings, and sends them to the platform's cloud. A failure is logged, and leaves the
// old save whole.
void save_game();

// Once, at start-up: loads the local save or a cloud copy that is at least as new. `play_games_copy` is the text that
// Google Play Games delivered, if any.
void load_game(std::string_view play_games_copy);
