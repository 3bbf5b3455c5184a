/*
 * Sets up fights for the tests and steers them. A battle enters a level, waits until the fight has
 * begun and, if that level's boss is not the one asked for, swaps the wanted boss in. The helpers
 * then run frames with the player's health refilled, so a test can watch a boss without playing
 * well. Setup that fails throws, which ends the test instead of letting it check the wrong
 * situation.
 */
#include "tests/support/battle.h"

#include <stdexcept>

#include "app/boss_registry.h"
#include "combat/arena.h"
#include "combat/character_shots.h"
#include "combat/pools.h"
#include "core/layers.h"

namespace {

// The searches by rule start at level 1, so they never return this one.
constexpr int placeholder_level = 0;

class PlainBullet : public o_projectile {
    void create() override {
        o_projectile::create();
        wear(sandbox_bullet, sandbox_friend);
    }
};

// As big as most bosses, and bigger than the prototype's picture.
constexpr Mask dummy_mask{MaskShape::box, -16, -18, 16, 20};

class Dummy : public o_boss_parent {
    void create() override {
        boss_init(100'000);
        create_pool(0, kind<PlainBullet>);
        sprite = s_boss;
        mask = &dummy_mask;
        alpha = 1;
    }
};

}  // namespace

int level_of(Kind<o_boss_parent> boss) {
    const auto* row = std::ranges::find(boss_registry, boss, &BossEntry::boss);
    // A boss's position in the registry is its level number: the entry at index 7 is level 7.
    return row == boss_registry.end() ? placeholder_level : static_cast<int>(row - boss_registry.begin());
}

int level_with(const std::function<bool(const BossData&)>& rule) {
    for (int level = 1; level <= level_count; ++level) {
        if (rule(boss_data[level])) return level;
    }
    // A test of a rule that no level has would otherwise run on an arbitrary level.
    throw std::logic_error("no level has that rule");
}

int level_with(bool BossData::*rule) {
    return level_with([rule](const BossData& row) { return row.*rule; });
}

std::vector<int> levels_with(bool BossData::*rule) {
    std::vector<int> levels;
    for (int level = 1; level <= level_count; ++level) {
        if (boss_data[level].*rule) levels.push_back(level);
    }
    return levels;
}

// The level's fight is started first in either case. For a boss without a level, the placeholder's
// boss and the bullets it has already fired are then removed, so that nothing of them reaches the
// test.
Battle::Battle(Kind<o_boss_parent> fought, int character, const HarnessOptions& options)
    : Battle(level_of(fought), character, options) {
    if (boss_of_level(progress.level_id) == fought) return;
    boss().destroy();
    for (o_projectile* bullet : enemy_bullets()) bullet->destroy();
    fought.spawn(arena::boss_start, layer::instances);
    in_place = true;
}

Battle::Battle(int level, int character, const HarnessOptions& options) : Harness(options) {
    enter_battle(level, character);
    if (!run_until([] { return battle.game_start; }, 200)) throw std::logic_error("the fight never began");
    run(1);
}

void Battle::from_the_hidden_state() {
    // Entering the level again would bring back the level's own boss, so a boss made in place is
    // left as it is.
    if (!in_place) enter_battle(progress.level_id);
}

Outcome bot_fight(Kind<o_boss_parent> fought, int character) {
    Battle game(fought, character);
    // 10 * 3600 frames are ten minutes at 60 frames a second.
    return Playthrough(game, {.pilot = PilotKind::bot, .top_up = true, .max_frames = 10 * 3600}).fight();
}

bool keeps_its_look_when_beaten(Kind<o_boss_parent> fought) {
    Battle game(fought);
    const o_boss_parent& boss = game.boss();
    game.run(1);
    const Sprite idle = boss.sprite;
    battle.boss_hp = 0;
    game.run(3);
    // Without this check a boss that was never beaten would pass, as its look would hardly have
    // changed.
    if (boss.state != boss_state_defeated) throw std::logic_error("the boss was not beaten");
    return boss.sprite == idle;
}

void Battle::survive(int frames) {
    for (int i = 0; i < frames; ++i) {
        battle.hp = battle.hp_max;
        run(1);
    }
}

bool Battle::reach_state(int state, int max_frames) {
    // The boss is looked up anew for each check, and a state that already holds returns true
    // without running a frame.
    return survive_until([&] { return boss().state == state; }, max_frames);
}

o_player_arrow& Battle::fire() {
    battle.forcus_point = battle.forcus_point_max;
    press(Key::z);
    if (!battle.chaining_projectile) throw std::logic_error("no shot is in flight");
    // The cast to a reference throws if the shot in flight is of another type.
    return dynamic_cast<o_player_arrow&>(*battle.chaining_projectile);
}

void Battle::strike(const Instance& target, double damage) {
    auto& shot = spawn<o_alex_projectile>(target.shape().centre, layer::projectiles);
    shot.damage = damage;
    // Standing still at the centre of the target's shape, the shot overlaps it in the very next
    // frame.
    shot.move_speed = 0;
    survive(1);
}

void Battle::settle() {
    survive_until([] { return game_clock.time_mod == 1 && game_clock.time_mod2 == 1; });
}

std::vector<o_projectile*> enemy_bullets() {
    // A list of its own, so callers may destroy bullets while walking it. The pointers hold only
    // as long as the bullets do.
    std::vector<o_projectile*> bullets;
    for (o_projectile& bullet : each<o_projectile>()) {
        if (!bullet.from_player) bullets.push_back(&bullet);
    }
    return bullets;
}

void clear_enemy_bullets() {
    for (o_projectile* bullet : enemy_bullets()) bullet->projectile_destroy();
}

// Dummy is in no level, so it stands on the placeholder level, whose rules are all the ordinary ones.
Sandbox::Sandbox(int character, const HarnessOptions& options) : Battle(kind<Dummy>, character, options) {}

o_projectile& Sandbox::put_bullet(Vec at) {
    return create_projectile_from_pool_heartrate(at, 0, no_hearts);
}
