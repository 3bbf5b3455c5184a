#include "tools/harness/playthrough.h"

#include <fmt/format.h>

#include <bit>
#include <chrono>

#include "combat/arena.h"
#include "combat/boss.h"
#include "core/battle_state.h"
#include "core/platform.h"
#include "flow/battle/battle_flow.h"

namespace {

constexpr Bounds behind_the_walls{
    arena::bullet_space.left - arena::wall_thickness, arena::bullet_space.top - arena::wall_thickness,
    arena::bullet_space.right + arena::wall_thickness, arena::bullet_space.bottom + arena::wall_thickness};

// False if one of the values isn't a finite number.
bool mix(std::uint64_t& hash, std::initializer_list<double> values) {
    for (const double value : values) {
        if (!std::isfinite(value)) return false;
        hash = (std::rotl(hash, 23) ^ std::bit_cast<std::uint64_t>(value)) * 0x9E3779B97F4A7C15;
    }
    return true;
}

[[noreturn]] void blame(const Instance& instance, std::string_view what) {
    throw Fault(fmt::format("{} at ({:.1f}, {:.1f}) {}", class_name(instance), instance.x, instance.y, what));
}

}  // namespace

Outcome Playthrough::fight(const std::function<bool()>& enough) {
    const auto pilot = make_pilot(options.pilot, game.options.seed);

    while (!out_of_frames() && !enough()) {
        const double clock = battle.timer;
        frame(battle.game_start ? pilot->decide() : Buttons{});
        if (battle.game_start) report.fight_seconds += battle.timer - clock;
        report.max_chain = std::max(report.max_chain, battle.maxchainthislevel);
        if (battle.boss_obj) report.boss_states.insert(battle.boss_obj->state);

        const int round = first<game_levelclear_mgr>()->state;
        if (round == round_state_boss_down) return Outcome::won;
        if (round == round_state_gameover_banner) return Outcome::lost;
    }
    return Outcome::timeout;
}

void Playthrough::frame(Buttons buttons) {
    hold(buttons);
    if (options.top_up) battle.hp = battle.hp_max;
    const double health = battle.hp;
    const bool fighting = battle.game_start;

    const auto start = std::chrono::steady_clock::now();
    game.run();
    report.frame_us.push_back(
        std::chrono::duration<float, std::micro>(std::chrono::steady_clock::now() - start).count());

    ++report.frames;
    if (fighting && battle.hp < health) ++report.hits_taken;
    report.peak_instances = std::max(report.peak_instances, instance_count());
    inspect();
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
    buttons.move < 0 ? game.touch(arena::dpad_left - into_the_pad, 0) : game.lift(0);
    buttons.move > 0 ? game.touch(arena::dpad_right + into_the_pad, 1) : game.lift(1);
    buttons.fire ? game.touch(arena::shot_button, 2) : game.lift(2);
}

void Playthrough::inspect() {
    if (!mix(report.hash, {battle.hp, battle.boss_hp, battle.forcus_point, battle.chain_combo, battle.chain_high,
                           battle.timer, time_delta()})) {
        throw Fault("the battle's state holds something that is no finite number");
    }
    for (const Instance& it : each<Instance>()) {
        if (!mix(report.hash, {it.x, it.y, it.xscale, it.yscale, it.facing, it.frame, it.alpha})) {
            blame(it, "has a place or a look that is no finite number");
        }
    }
    for (const o_boss_parent& unit : each<o_boss_parent>()) {
        if (!mix(report.hash, {static_cast<double>(unit.state), unit.state_count, unit.hp})) {
            blame(unit, "has a state that is no finite number");
        }
    }
    for (const Fired& bullet : each<Fired>()) {
        if (!behind_the_walls.overlaps(Bounds{}.moved(bullet.position()))) blame(bullet, "is lost outside the walls");
    }
}
