/*
 * Gives bosses their shared behaviour: hovering, appearing, waiting for the game to start, and
 * smoking after defeat. A derived boss calls these from its own `step`, after this one.
 */
#include "bosses/common/boss.h"

#include "audio/sounds.h"
#include "bosses/common/hover.h"
#include "core/battle_state.h"
#include "core/camera.h"
#include "engine/random.h"

void Boss::step() {
    o_boss_parent::step();
    alpha = state == boss_state_hidden ? 0 : 1;
}

void Boss::set_hover(const Hover& hover) {
    circular_length = hover.length;
    circular_dir_speed = hover.speed;
    circular_dir = hover.start_dir;
    // This shifts the centre by an amount, so a second call would add its drop to the first.
    orig.y += hover.drop;
    hover_y_factor = hover.y_factor;
}

void Boss::hover() {
    if (state == boss_state_hidden) {
        // Hidden, the boss is placed without advancing, so the swing begins from its start
        // direction when it appears.
        place_on_hover(*this, hover_y_factor);
    } else if (state < boss_state_defeated) {
        advance_hover(*this, hover_y_factor);
    }
}

bool Boss::appear() {
    if (!after(90, boss_state_intro)) return false;
    create_spawn_effect(position());
    return true;
}

bool Boss::after_game_start(int next) {
    return battle.game_start && after(0, next);
}

void Boss::smoulder(DefeatSmoke smoke, std::optional<Emoji> last_word) {
    if (last_word) comment_on_entry(*last_word);
    if (smoke != DefeatSmoke::wide) return boss_destroyed(smoke == DefeatSmoke::sounding);

    if (is_state_switched) shake.set(4, 8);
    // The shake belongs to the entry, but the smoke returns every 8 to 18 frames for as long as
    // this is called.
    if (!part_count.due()) return;
    create_defeated_smoke();
    part_count.left = fx_rng.whole(8, 18);
}

void Boss::comment_on_entry(Emoji emoji, Vec offset) {
    if (is_state_switched) comment(emoji, offset);
}

void sound_play_volley() {
    play_sound(sd_boss_shot_1, 50, 0.9, 1.1);
    play_sound(sd_boss_shot_noise, 49);
}
