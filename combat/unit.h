#pragma once

#include <vector>

#include "combat/state.h"
#include "engine/instance.h"

class o_shield;

// What the player, the bosses and their summons have in common: states, shields and a figure that can grow.
class Unit : public Instance, public StateRecord {
public:
    void begin_step() override;

    // Doubles the figure for ten seconds.
    void enlarge() { scaleup = scaleup_max = 600; }

    // `count` shields from orbit angle `dir` on, `step` degrees apart, or with -1 evenly around.
    void create_shield(Kind<o_shield> shield, Vec at, double dir, int count, double step = -1);
    // One shield that, if it follows, keeps its present offset from this unit.
    o_shield& create_shield_static(Kind<o_shield> shield, Vec at);
    void destroy_all_shield();

    std::vector<Ref<o_shield>> list_shield;
    int shield_num = 0;  // the living ones
    double damaged_flash = 0;
    double scaleup = 0;  // frames left at double size
    double scaleup_max = 180;

protected:
    // The look of a state.
    virtual Sprite get_state_data(int /*for_state*/) const { return sprite; }
    // On a state's first step, shows its look; the animation runs on if the look is the same.
    void change_sprite_on_state();
    // Stops a one-off animation on its last picture, until the state changes.
    void hold_last_frame();

    void draw_self_outline() const;
    // The outlined figure, or while `damaged_flash` runs its bright silhouette.
    void draw_figure();

private:
    o_shield& add_shield(Kind<o_shield> shield, Vec at);
};
