/*
 * Drives the menus through real input on top of the harness, and offers a helper that fills in
 * results without play. Construction boots the game and waits until the title's menu is open. A
 * menu step is a press or a tap followed by one more frame, so its effect is in place when the
 * next call looks.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>

#include "combat/touch_controls.h"
#include "core/boss_data.h"
#include "core/platform.h"
#include "flow/levelselect/level_select.h"
#include "flow/menu/pause_menu.h"
#include "tools/harness/harness.h"

// Works the menus as a player does: by keys on a desktop, and by the touch buttons on a phone.
class MenuPlayer : public Harness {
public:
    explicit MenuPlayer(const HarnessOptions& chosen = {}) : Harness(chosen) {
        boot();
        wait_for_title();
    }

    // Looked up at each call, so it stays right after a change of room. The dereference needs a
    // menu to exist, which is why the waits test the room first.
    static game_pause_mgr& menu() { return *first<game_pause_mgr>(); }
    static int level_select_state() { return first<game_levelselect_mgr>()->state; }

    void wait_for_title() {
        EXPECT_TRUE(run_until([] { return current_room() == rm_title && menu().is_open(); }));
    }
    void wait_for_level_select(int state = levelselect_state_browse) {
        EXPECT_TRUE(run_until([=] { return current_room() == rm_levelselect && level_select_state() == state; }));
    }
    void visit_level_select() {
        enter_room(rm_levelselect);
        wait_for_level_select();
    }

    void confirm() { push<hud_shotbutton>(Key::z); }
    void start() {
        platform.is_mobile() ? tap({72, 100}) : press(Key::escape);
        run();
    }
    // Negative is left.
    void move(int steps) {
        for (; steps > 0; --steps) push<hud_dpad_right>(Key::right);
        for (; steps < 0; ++steps) push<hud_dpad_left>(Key::left);
    }

    void choose(PauseItem item) { choose_in(menu().main_page.pause_items, menu().main_page.select_pos, item); }
    void choose(OptionItem item) { choose_in(menu().option_page.option_items, menu().option_page.cursor, item); }

private:
    template <class TouchButton>
    void push(Key key) {
        // The conditional evaluates one branch alone, so the button is looked up only on a phone.
        platform.is_mobile() ? tap(first<TouchButton>()->position() - Vec{2, 0}) : press(key);
        run();
    }

    template <class Item>
    void choose_in(const std::vector<Item>& items, int cursor, Item item) {
        const auto found = std::ranges::find(items, item);
        // A failed ASSERT returns from this function alone, and the test goes on.
        ASSERT_NE(found, items.end()) << "item " << item << " is not listed";
        // With the cursor on 1, an item at index 4 is 3 steps to the right and one at index 0 is 1
        // step to the left. The page that owns the list must be the open one, since input goes to
        // whatever is open.
        move(static_cast<int>(found - items.begin()) - cursor);
        confirm();
    }
};

// Writes a result worth one star, or three, for each of the levels `from` to `to`.
inline void record_clears(int from, int to, bool perfect = false) {
    // Both ends count. Results are filed under the boss's uniq_id, not under the level number, and
    // times are in milliseconds.
    for (int level = from; level <= to; ++level) {
        const int index = boss_data[level].uniq_id;
        progress.boss_progress[index] = true;
        progress.resultdata_maxchain[index] = perfect ? 999 : 0;
        progress.resultdata_time[index] = perfect ? 1'000 : 999'000;
    }
}
