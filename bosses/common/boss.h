#pragma once

#include <optional>

#include "combat/boss.h"
#include "core/battle_state.h"

struct Hover {
    double length = 20;
    double speed = 1.25;     // degrees a frame
    double drop = 0;         // of its centre, below the spawn point
    double y_factor = 0;     // 0: a swing from side to side; otherwise an ellipse that much lower than wide
    double start_dir = 270;  // from the middle, or an ellipse's lowest point, to the right
};

enum class DefeatSmoke {
    sounding,  // `boss_destroyed`
    silent,
    wide,  // `create_defeated_smoke`
};

// The skeleton of a level's boss. Its `create` calls `boss_init` and fills the pools; its `step` calls this one, then
// hovers, then switches on the state.
class Boss : public o_boss_parent {
public:
    // The parent's step, and invisibility while hidden.
    void step() override;

protected:
    void set_hover(const Hover& hover);
    // Stands at the start of the hover while hidden, and wherever it is once defeated.
    void hover();

    // These say whether the state has just ended, like `after`.
    // The hidden state: after 90 frames, a puff and the intro.
    bool appear();
    bool after_game_start(int next);

    // The defeated state: a shake and a last word on entry, then smoke for good.
    void smoulder(DefeatSmoke smoke, std::optional<Emoji> last_word = {});

    // Comments on the state's first step.
    void comment_on_entry(Emoji emoji, Vec offset = {});

    int pre_chosen = -1;  // for `pick_other`

private:
    double hover_y_factor = 0;
};

// The battle's boss if it is one of these, or null. A boss's bullets and summons keep its tallies on it.
template <class T>
T* fought_boss() {
    return dynamic_cast<T*>(battle.boss_obj.get());
}

// The sound of a volley that a boss fires by hand: louder and higher than `sound_play_enemy_shot`.
void sound_play_volley();
