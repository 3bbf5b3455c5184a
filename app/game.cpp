#include "app/game.h"

#include "app/boss_registry.h"
#include "app/rooms.h"
#include "combat/pools.h"
#include "core/ads.h"
#include "core/battle_state.h"
#include "core/camera.h"
#include "core/fonts.h"
#include "core/input_flags.h"
#include "core/music.h"
#include "core/palette.h"
#include "core/platform.h"
#include "core/progress.h"
#include "core/save.h"
#include "core/settings.h"
#include "core/text_queue.h"
#include "core/window.h"
#include "engine/draw.h"
#include "engine/input.h"
#include "engine/random.h"

namespace {

void reset_shared_state() {
    devices = {};
    screen = {};
    platform = {};
    game_clock = {};
    input = {};
    settings = {};
    progress = {};
    save_state = {};
    geometry = {};
    palettes = {};
    shake = {};
    music = {};
    ads = {};
    battle = {};
    list_nopixel_text.clear();
    empty_pools();
}

// What a stand-in shows in place of an ad or a service's own screen.
void draw_card(std::string_view text) {
    const double scale = settings.screen_pixel_size / 10;
    draw_rectangle({}, screen.gui_size, rgb(0x24222E));
    set_linear_filtering(true);
    draw_text(font_nopixel(lang_english), text, screen.gui_size * 0.5,
              {.halign = HAlign::center, .valign = VAlign::middle, .xscale = scale, .yscale = scale});
    set_linear_filtering(false);
}

}  // namespace

Game::Game(const Launch& launch) {
    // Must come first: later lines write to save_state and would lose their work to the reset.
    reset_shared_state();
    host = launch.host;
    debug = launch.debug;
    seed_random(launch.seed);
    claim_save_folder();
    // Needs claim_save_folder to have run, since another_copy_saves is read here.
    local_services.emplace(launch.services, !save_state.another_copy_saves);
    save_state.take_services_files = [this] { local_services->take_files(); };
    start_world(game_rooms());
}

Game::~Game() {
    stop_world();
    save_state.save_folder = {};
    // The callback held this object's address, so an empty one replaces it before the object goes.
    save_state.take_services_files = [] {};
}

void Game::frame(double seconds) {
    Backstage& backstage = local_services->backstage;
    backstage.update();
    if (!backstage.card().empty()) {
        // The card takes the input while the game runs on behind it.
        devices.release_all();
        devices.forget_edges();
    }

    run_frame(seconds);
    // Asked again rather than remembered, because the frame may have changed the card.
    if (!backstage.card().empty()) draw_card(backstage.card());
    mixer().update(seconds);
}
