/*
 * Runs the waiter as a state machine: he shows up, rises out of the field and then only watches
 * his slots. An empty slot sends him to a summon state, which after a short delay calls a member
 * and returns to watching. One slot is served until the boss health is down to 70 percent, then
 * both, each on its own half of the field. His defeat brings him back and destroys the members
 * that are left.
 */
#include "bosses/fastfoods/fastfoods.h"

#include "art/bosses/fastfoods.h"
#include "bosses/fastfoods/drink.h"
#include "bosses/fastfoods/fries.h"
#include "bosses/fastfoods/hamburger.h"
#include "combat/damage.h"
#include "core/battle_state.h"
#include "core/easing.h"
#include "core/rooms.h"
#include "engine/random.h"

namespace {

constexpr std::array<Kind<Member>, 3> summoned_list{kind<o_hamburger>, kind<o_fries>, kind<o_drink>};

constexpr double pair_threshold = 0.7;
constexpr double call_delay = 20;
constexpr double leftmost = 40;
constexpr double rightmost = level_width - 40;
constexpr double middle = level_width / 2;

}  // namespace

void o_fastfoods::create() {
    boss_init(17000);
    o_hamburger::create_pools();
    o_fries::create_pools();
    o_drink::create_pools();
}

Sprite o_fastfoods::get_state_data(int for_state) const {
    switch (for_state) {
        case boss_state_intro:
        case fastfoods_state_rise: return s_fastfoods;
        case boss_state_defeated: return s_fastfoods_defeated;
        default: return nullptr;
    }
}

void o_fastfoods::step() {
    Boss::step();
    // Tested only while he watches, so a call already under way is finished first and the change
    // follows on a later step.
    if (state == fastfoods_state_watch && battle.boss_hp_at_most(pair_threshold)) state = fastfoods_state_watch_pair;

    switch (state) {
        case boss_state_hidden: show_up(); break;
        case boss_state_intro:
            // rise() eases from this height, and come_back_beaten() returns to it.
            if (after(60, fastfoods_state_rise)) orig.y = y;
            break;
        case fastfoods_state_rise: rise(); break;
        case fastfoods_state_gone: after(30, fastfoods_state_watch); break;
        case fastfoods_state_watch:
            if (!slots[0].summoned_obj) state = fastfoods_state_summon;
            break;
        case fastfoods_state_summon:
            if (after(call_delay, fastfoods_state_watch)) call_member(slots[0], leftmost, rightmost);
            break;
        case fastfoods_state_watch_pair: watch_pair(); break;
        case fastfoods_state_summon_left:
            if (after(call_delay, fastfoods_state_watch_pair)) call_member(slots[0], leftmost, middle - 20);
            break;
        case fastfoods_state_summon_right:
            if (after(call_delay, fastfoods_state_watch_pair)) call_member(slots[1], middle + 20, rightmost);
            break;
        case boss_state_defeated:
            if (is_state_switched) come_back_beaten();
            smoulder(DefeatSmoke::silent, Emoji::halo);
            break;
    }
}

void o_fastfoods::show_up() {
    if (!after(90, boss_state_intro)) return;
    y += 16;
    wreck_smoke(position());
    comment(Emoji::halo);
}

void o_fastfoods::rise() {
    constexpr double frames = 30;
    // The third argument is the distance to cover. From 60 it is -76, which ends at -16, above the
    // field.
    y = ease_in_quint(state_count, orig.y, -16 - orig.y, frames);
    after(frames, fastfoods_state_gone);
}

void o_fastfoods::watch_pair() {
    phase = 1;
    if (!slots[0].summoned_obj) state = fastfoods_state_summon_left;
    // If both slots are empty, the right one wins, and the left one is served after the return to
    // this state.
    if (!slots[1].summoned_obj) state = fastfoods_state_summon_right;
}

void o_fastfoods::call_member(Slot& slot, double min_x, double max_x) {
    const auto served_last = [&](int index) {
        // In the second phase the last picks of both slots are barred, so the two members differ.
        // That rules out at most two of the three kinds, and the loop can always end: after 0 and
        // 2, only 1 passes.
        return index == slot.last_index ||
               (phase == 1 && (index == slots[0].last_index || index == slots[1].last_index));
    };
    int index = slot.last_index;
    while (served_last(index)) index = rng.whole(0, summoned_list.size() - 1);
    slot.last_index = index;

    const double post_x = rng.whole(min_x, max_x);
    const double post_y = rng.whole(45, 65);
    Member& member = summon(summoned_list[index], {post_x, -8}, {post_x, post_y});
    member.parent = *this;
    slot.summoned_obj = member;
}

// The rings go up where he waited above the field, out of sight.
void o_fastfoods::come_back_beaten() {
    wreck_smoke(position());
    y = orig.y;
    for (const Slot& slot : slots) {
        // A slot may be empty here, between two courses.
        if (slot.summoned_obj) slot.summoned_obj->destroy();
    }
    start_kill_hit_stop();
}
