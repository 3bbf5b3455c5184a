#pragma once

#include "bosses/common/boss.h"
#include "bosses/common/choosers.h"
#include "bosses/common/rhythms.h"

enum : int {
    wallboss_state_descend = 9,
    wallboss_state_gloat = 11,
    wallboss_state_settle = 12,
    wallboss_state_fans = 30,
    wallboss_state_rings = 40,
    wallboss_state_sway = 50,
    wallboss_state_spin = 60,
    wallboss_state_rain = 70,
};

// Chubby pudding: fills the top of the field and sinks after every pattern, until it sits on the player.
class o_wallboss : public Boss {
public:
    void create() override;
    void step() override;

private:
    Sprite get_state_data(int for_state) const override;

    void choose_pattern();
    void fans();
    void rings();
    void sway();
    void spin();
    void rain();

    void gloat();
    void descend();
    void drop_row();
    void lay_shields();
    // Plays the state's animation once; true when it has ended and that many frames have passed.
    bool posed_for(double frames);

    Vec left_cheek() const { return {x - 40, y}; }
    Vec right_cheek() const { return {x + 40, y}; }

    ShuffledBag<5> patterns{
        {wallboss_state_fans, wallboss_state_rings, wallboss_state_sway, wallboss_state_spin, wallboss_state_rain}};
    double start_y = 0;
    double move_size = 7;
    int shield_spawn_dir = 1;

    double shot_rotation = 0;
    SteppingAim aim;
};
