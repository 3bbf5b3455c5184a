#pragma once

#include <gtest/gtest.h>

#include "core/save.h"
#include "core/save_map.h"
#include "engine/files.h"
#include "tools/harness/harness.h"

// One run of the game after another, all with the same save folder.
class Save : public testing::Test {
protected:
    // A new run on the same save folder, not yet booted.
    void launch(HarnessOptions options = {}) {
        game.reset();
        options.save_dir = folder.path();
        game.emplace(options);
    }
    // As for a new player.
    void clear_folder() {
        for (const auto& entry : std::filesystem::directory_iterator(folder.path())) std::filesystem::remove_all(entry);
    }
    void restart(const HarnessOptions& options = {}) {
        launch(options);
        game->boot();
    }
    void start_with_local(std::string_view file, const HarnessOptions& options = {}) {
        launch(options);
        ASSERT_TRUE(write_file(local, file));
        game->boot();
    }
    void start_with_copies(const HarnessOptions& options, std::string_view local_map, std::string_view cloud_map) {
        launch(options);
        ASSERT_TRUE(write_file(local, seal_save_map(local_map)));
        ASSERT_TRUE(write_file(SteamStandIn::cloud_path(cloud_save_file), cloud_map));
        ASSERT_TRUE(write_file(PlayGamesStandIn::cloud_path(), cloud_map));
        game->boot();
    }

    TempFolder folder;
    std::filesystem::path local = folder.path() / "savedata.ini";
    std::optional<Harness> game;
};
