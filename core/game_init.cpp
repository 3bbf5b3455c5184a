/*
 * Starts the game and shows the loading screen until the player's save can be read. `create` first
 * sets defaults for the platform, debug switches and language, then sizes the window and loads the
 * sounds. `begin_step` waits for the sign-in, loads the save over those defaults and goes to the
 * title. The object is persistent, so its handlers check the room and do nothing after that.
 */
#include "core/game_init.h"

#include "art/core.h"
#include "core/ads.h"
#include "core/boss_data.h"
#include "core/debug.h"
#include "core/fonts.h"
#include "core/layers.h"
#include "core/music.h"
#include "core/platform.h"
#include "core/save.h"
#include "core/settings.h"
#include "core/window.h"
#include "engine/draw.h"
#include "engine/host.h"
#include "engine/world.h"

namespace {

constexpr std::array<std::string_view, 4> loading_str{"LOADING", "LOADING.", "LOADING..", "LOADING..."};
constexpr Color loading_ground{115, 0, 255};
constexpr Color loading_ink{72, 202, 216};

void detect_platform() {
    if (host.os.kind == os_kind_windows) platform.platform_id = platform_id_steam;
    // Desktop systems stop here and keep their default settings. What follows is for mobile.
    if (host.os.kind != os_kind_android && host.os.kind != os_kind_ios) return;

    platform.platform_type = platform_type_mobile;
    platform.platform_id = host.os.kind == os_kind_android ? platform_id_android : platform_id_ios;
    platform.show_virtual_button = platform.mobile_service_enable = true;
    settings.windowmode = windowmode_fullscreen;
    settings.screen_pixel_size = settings.screen_pixel_size_saved = 1;
    settings.option_music = settings.option_sound = max_volume;
}

// Chinese is split by region: "zh" with "TW" gives traditional characters, and with any other
// region simplified ones. A language not listed falls back to English.
Language language_of(const OsFacts& os) {
    if (os.language == "ja") return lang_japanese;
    if (os.language == "zh") return os.region == "TW" ? lang_traditional_chinese : lang_simplified_chinese;
    if (os.language == "ko") return lang_korean;
    if (os.language == "fr") return lang_french;
    if (os.language == "es") return lang_spanish;
    return lang_english;
}

// These change the defaults, so a save that is loaded overrules them.
void apply_debug_unlocks() {
    if (debug.debug_mode_allunlocked) progress.boss_progress.fill(true);
    if (debug.debug_mode_allpaletteunlocked) progress.palette_progress.fill(true);
    if (debug.debug_mode_allcharaunlocked) progress.character_progress.fill(true);
    if (!debug.debug_mode_cleared) return;

    for (const BossData& level : boss_data) {
        if (level.left_by_debug_clear) continue;
        // The results are indexed by the level's own id, not by its place in the table.
        progress.resultdata_maxchain[level.uniq_id] = 1000;
        progress.resultdata_time[level.uniq_id] = 1;
    }
}

}  // namespace

void game_init::create() {
    persistent = true;
    detect_platform();
    sign_in.begin();
    spawn<game_ad_mgr>(position(), layer::system);
    apply_debug_unlocks();
    // Set before the save is loaded, so this is the language of a first start.
    settings.lang = language_of(host.os);
    // The window needs a size for the loading screen, though the saved settings are not known yet.
    fit_window_scale();
    change_window_size();

    mixer().load_effects();
    mixer().set_master_gain(1);
    apply_sound_volume();
}

void game_init::begin_step() {
    // The room is tested first, so the sign-in is no longer polled once the title has been
    // reached.
    if (current_room() != rm_init || !sign_in.wait()) return;

    load_game(sign_in.cloud_copy());
    // Repeated because the save may have brought other window settings.
    fit_window_scale();
    change_window_size();
    room_goto(rm_title);
    // Applied again after loading, so this switch wins over the save, unlike the other unlocks.
    if (debug.debug_mode_allcharaunlocked) progress.character_progress.fill(true);
}

void game_init::draw_gui() {
    if (current_room() != rm_init) return;

    // The GUI is measured in window pixels, so sizes and offsets grow with the game's pixel size.
    const double scale = settings.screen_pixel_size;
    const Vec centre = screen.gui_size * 0.5;
    draw_rectangle({}, screen.gui_size, loading_ground);
    draw_sprite(s_loading_icon, icon_subimage, centre, {.xscale = 2 * scale, .yscale = 2 * scale});
    // Ten draws make one step of the icon's animation.
    icon_subimage += 0.1;

    // A period of 10 acts on every eleventh full frame, and the remainder takes index 3 back to 0.
    if (loading_time.every(10)) loading_p = (loading_p + 1) % std::ssize(loading_str);
    // Smooths the text alone, which is a 64-pixel font shrunk to 0.15, or 9.6 pixels at scale 1.
    // The icon above is drawn before this.
    set_linear_filtering(true);
    draw_text(font_nopixel(lang_english), loading_str[loading_p], centre + Vec{-26, 22} * scale,
              {.color = loading_ink, .valign = VAlign::middle, .xscale = 0.15 * scale, .yscale = 0.15 * scale});
    set_linear_filtering(false);
}
