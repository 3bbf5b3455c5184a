#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/files.h"

constexpr std::string_view cloud_save_file = "savedata.json";

struct SaveState {
    std::int64_t save_data_version_local = 0;  // counts the saves, so that the newer of two copies is known
    bool write_protected = false;              // a save that can't be read or looked up is in the way, and stays
    bool another_copy_saves = false;           // another copy of the game holds the save folder: this one doesn't save
    bool write_failed = false;                 // the last save, or a trial at start-up, could not be written
    FolderLock save_folder;                    // held by the copy of the game that saves
    bool putting_back = false;                 // a kept copy that the player put back, and which the cloud lacks yet
    bool cloud_copy_unkept = false;            // a cloud copy that couldn't be kept aside: none is sent over it
    // Once this copy has taken the folder from one that has closed, and before it saves: the services keep their files
    // there too, and what this run sent them must join what the other copy did before anything more is sent.
    std::function<void()> take_services_files = [] {};
};

inline SaveState save_state;

// Once, before anything is read from the save folder; the lock is held until `save_state` is reset. A copy of the
// game that doesn't get it plays on without saving, and tries again at each save.
void claim_save_folder();

// Writes the progress and the settings, and sends them to the platform's cloud. A failure is logged, and leaves the
// old save whole. A copy of the game that finds the save folder free again takes it, and keeps in its save what the
// other copy saved as well as its own.
void save_game();

// Why the progress is not being kept, for the player to be told.
enum class Unsaved { no, open_twice, cannot_write };
Unsaved unsaved();

// Once, at start-up: loads the local save or a cloud copy that is at least as new. `play_games_copy` is the text that
// Google Play Games delivered, if any.
void load_game(std::string_view play_games_copy);
