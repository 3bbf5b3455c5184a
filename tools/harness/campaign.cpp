/*
 * Steps the game through its menus and fights by button presses, and checks a finished save. The
 * campaign loop looks at the game afresh on each pass: a round that has not passed its fight goes
 * to the playthrough's pilot, and everything else gets a menu press. The save check needs no
 * playthrough, as it only boots a game of its own and counts what was loaded.
 */
#include "tools/harness/campaign.h"

#include <fmt/format.h>

#include "core/boss_data.h"
#include "flow/battle/battle_flow.h"
#include "flow/levelselect/level_select.h"
#include "flow/levelselect/level_unlocks.h"

namespace {

// One frame in 20 carries a menu press and the other 19 release the buttons, so that each press
// counts as a new one.
constexpr int frames_between_presses = 20;

const hud_draw_unlock* popup() {
    for (const hud_draw_unlock& widget : each<hud_draw_unlock>()) {
        if (widget.shown) return &widget;
    }
    return nullptr;
}

// Stops at the last level even if that has a result too, so the answer stays a valid level.
int first_level_to_beat() {
    int level = 1;
    while (level < level_count && level_has_result(level)) ++level;
    return level;
}

// Towards the next level while browsing; everywhere else, confirming leads on.
Buttons menu_choice() {
    const game_levelselect_mgr* select = first<game_levelselect_mgr>();
    if (!select || popup() || select->state > levelselect_state_browse) return {.fire = true};
    if (select->state < levelselect_state_browse) return {};

    // With level 4 to beat and level 2 selected the sign is 1, a step right; on level 4 it is 0,
    // which fires instead.
    const int way = static_cast<int>(sign(first_level_to_beat() - progress.level_id));
    return {way, way == 0};
}

void expect_count(std::string_view what, std::ptrdiff_t held, int wanted) {
    if (held != wanted) throw Fault(fmt::format("the save holds {} of {} {}", held, wanted, what));
}

}  // namespace

Outcome play_campaign(Playthrough& play) {
    while (!play.out_of_frames()) {
        if (popup() && popup()->cleared) return Outcome::won;

        const game_levelclear_mgr* round = first<game_levelclear_mgr>();
        // A round past the fight falls to the menu presses, which confirm its results.
        if (round && round->state <= round_state_fight) {
            if (const Outcome outcome = play.fight(); outcome != Outcome::won) return outcome;
        } else {
            play.frame(play.report.frames % frames_between_presses == 0 ? menu_choice() : Buttons{});
        }
    }
    return Outcome::timeout;
}

void check_completed_save(const HarnessOptions& options) {
    Harness game(options);
    game.boot();
    expect_count("cleared levels", count_cleared_levels(), level_count);
    expect_count("characters", std::ranges::count(progress.character_progress, true), character_count);
    expect_count("palettes", std::ranges::count(progress.palette_progress, true), palette_count);
    if (!progress.crtmode_unlocked) throw Fault("the save lacks CRT mode");
}
