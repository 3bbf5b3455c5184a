/*
 * Turns a pilot's choices into key or touch input, runs the game and writes down what happened.
 * `fight` asks the pilot and watches for the end of the round, while `frame` does the work of one
 * step: input, the game's frame, figures, inspection, callback. Both add to the same report, so
 * its figures and its frame limit span all fights of a playthrough.
 */
#include "tools/harness/playthrough.h"

#include <chrono>

#include "combat/arena.h"
#include "combat/boss.h"
#include "core/battle_state.h"
#include "core/platform.h"
#include "flow/battle/battle_flow.h"

Outcome Playthrough::fight(const std::function<bool()>& enough) {
    // Each fight gets a new pilot from the same seed, so nothing is remembered from the last one.
    const auto pilot = make_pilot(options.pilot, game.options.seed);

    while (!out_of_frames() && !enough()) {
        const double clock = battle.timer;
        frame(battle.game_start ? pilot->decide() : Buttons{});
        if (battle.game_start) report.fight_seconds += battle.timer - clock;
        report.max_chain = std::max(report.max_chain, battle.maxchainthislevel);
        if (battle.boss_obj) report.boss_states.insert(battle.boss_obj->state);

        // Relies on the round's manager being there after every frame of a fight.
        const int round = first<game_levelclear_mgr>()->state;
        if (round == round_state_boss_down) return Outcome::won;
        if (round == round_state_gameover_banner) return Outcome::lost;
    }
    return Outcome::timeout;
}

void Playthrough::frame(Buttons buttons) {
    hold(buttons);
    // The refill comes before the health is noted, so it can't hide a hit: the frame's loss is
    // measured from the full value.
    if (options.top_up) battle.hp = battle.hp_max;
    const double health = battle.hp;
    // Noted before the frame, so a change of health in the frame that starts the fight is no hit.
    const bool fighting = battle.game_start;

    const auto start = std::chrono::steady_clock::now();
    game.run();
    report.frame_us.push_back(
        std::chrono::duration<float, std::micro>(std::chrono::steady_clock::now() - start).count());

    ++report.frames;
    if (fighting && battle.hp < health) ++report.hits_taken;
    report.peak_instances = std::max(report.peak_instances, instance_count());
    // A `Fault` leaves from here, so the callback runs only after a frame that passed, with the
    // hash up to date.
    inspector.inspect();
    report.hash = inspector.hash();
    if (after_frame) after_frame();
}

void Playthrough::hold(Buttons buttons) {
    if (!platform.is_mobile()) {
        devices[Key::left].set(buttons.move < 0);
        devices[Key::right].set(buttons.move > 0);
        devices[Key::z].set(buttons.fire);
        return;
    }
    constexpr Vec into_the_pad{10, 0};
    // Each control has a finger of its own, so moving and shooting overlap freely, and a finger
    // whose control isn't wanted is lifted.
    buttons.move < 0 ? game.touch(arena::dpad_left - into_the_pad, 0) : game.lift(0);
    buttons.move > 0 ? game.touch(arena::dpad_right + into_the_pad, 1) : game.lift(1);
    buttons.fire ? game.touch(arena::shot_button, 2) : game.lift(2);
}
