#pragma once

#include "bosses/common/boss.h"
#include "bosses/doodem/twins.h"

enum : int {
    doodem_state_chooser = 9,
    doodem_state_before_split = 10,
    doodem_state_twins_out = 11,
    doodem_state_gathering = 12,
    doodem_state_rejoined = 13,
    doodem_state_pinwheels = 20,
    doodem_state_cross = 30,
    doodem_state_dem_alone = 60,
    doodem_state_doo_alone = 70,
};

// The states of a twin who fights on alone, counted from his first.
enum : int {
    doodem_solo_taunt,
    doodem_solo_line_up,
    doodem_solo_sweep,
    doodem_solo_tremble,
    doodem_solo_fall,
    doodem_solo_floored,
    doodem_solo_rise,
    doodem_solo_rest,
};

// Tom and tem: fight by turns as one body and as two, until one is knocked out and the other slams the floor.
class o_doodem : public Boss {
public:
    void create() override;
    void step() override;
    void user_event_damaged() override;

    // What each twin can still take.
    double hp_doo = 0;
    double hp_dem = 0;
    // Where on their circle they come out.
    double circular_dir_doo = 0;
    double circular_dir_dem = 180;

private:
    Sprite get_state_data(int for_state) const override;

    void choose_attack();
    void fire_pinwheels();
    void fire_cross();
    Twin& send_out(Kind<Twin> twin, double angle);
    void check_knock_outs();
    void knock_out(Ref<Twin> twin, int next);

    void fight_alone(bool as_dem);
    void sweep(bool as_dem);
    void fire_as_dem();
    void fire_as_doo();
    void slam();

    Ref<Twin> inst_doo;
    Ref<Twin> inst_dem;
    Sprite defeated_look = nullptr;

    int bullethell_type = 0;
    double bullethell_ratation = 0;
    double bullethell_dir = 1;
    double start_x = 0;
    double change_x = 0;
    double predownattack_angle = 0;
};
