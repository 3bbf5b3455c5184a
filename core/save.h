#pragma once

#include <cstdint>
#include <string_view>

constexpr std::string_view cloud_save_file = "savedata.json";

struct SaveState {
    std::int64_t save_data_version_local = 0;  // counts the saves, so that the newer of two copies is known
    bool write_protected = false;              // an unreadable save is in the way and could not be moved
};

inline SaveState save_state;

// Writes the progress and the settings, and sends them to the platform's cloud. A failure is logged, and leaves the
// old save whole.
void save_game();

// Once, at start-up: loads the local save or a cloud copy that is at least as new. `play_games_copy` is the text that
// Google Play Games delivered, if any.
void load_game(std::string_view play_games_copy);
