#pragma once

#include "bosses/common/beam_sweeps.h"
#include "bosses/common/boss.h"
#include "bosses/common/chain.h"
#include "bosses/common/choosers.h"
#include "bosses/common/rain.h"
#include "bosses/common/sky_strikes.h"
#include "bosses/common/summon.h"

enum : int {
    ditto_state_slime_wait = 19,
    ditto_state_slime_fans = 20,
    ditto_state_spy_wait = 30,
    ditto_state_spy_sight = 31,
    ditto_state_spy_show = 32,
    ditto_state_spy_fire = 33,
    ditto_state_chain_wait = 40,
    ditto_state_chain = 41,
    ditto_state_strike_wait = 50,
    ditto_state_strike = 51,
    ditto_state_strike_aim = 52,
    ditto_state_burger_wait = 60,
    ditto_state_burgers = 61,
    ditto_state_rain_wait = 70,
    ditto_state_drizzle = 71,
    ditto_state_rain_rows = 72,
    ditto_state_minion_clear = 80,
    ditto_state_minion_call = 81,
    ditto_state_marshmallow_wait = 90,
    ditto_state_marshmallow_call = 91,
    ditto_state_beam_wait = 92,
    ditto_state_beams = 93,
    ditto_state_serve_wait = 94,
    ditto_state_serve = 95,
    ditto_state_bounce_wait = 96,
    ditto_state_bounce_windup = 97,
    ditto_state_bounce_rain = 98,
};

// The first state of each move.
constexpr std::array<int, 11> ditto_moves{
    ditto_state_slime_wait,  ditto_state_spy_wait,   ditto_state_chain_wait,   ditto_state_strike_wait,
    ditto_state_burger_wait, ditto_state_rain_wait,  ditto_state_minion_clear, ditto_state_marshmallow_wait,
    ditto_state_beam_wait,   ditto_state_serve_wait, ditto_state_bounce_wait,
};

// Putty boy: copies one move each of eleven earlier bosses, and their looks. What he summons stays.
class o_ditto : public Boss {
public:
    void create() override;
    void step() override;
    void draw() override;

private:
    Sprite get_state_data(int for_state) const override;

    void run_state();
    void choose_move();
    void perform_move();
    // A move's opening state: a comment, and 60 frames to recognise the disguise.
    void announce(Emoji emoji, int next);

    void take_cover();
    void snipe();
    void clear_minions();
    void call_minions();
    void sweep_beams();
    void serve();

    ShuffledBag<ditto_moves.size()> list_order{ditto_moves};
    Countdown shot_count;  // shared, so the drizzle begins with what the last move left of it

    Sight sight;
    double shot_x = 0;
    int shot_num = 0;

    ZigZagChain zigzag;
    SkyStrikes strikes;
    RainLane lane;
    Ref<Summon> summoned_obj_1;
    Ref<Summon> summoned_obj_2;

    Ref<o_medusa_damagearea1> inst_laser;
    BeamSweeps sweeps;
    SideStar star{.num_1timing = 4, .int_1timing = 5};
    int bullethell_type = 0;  // beside the beams: 0 the ring, 1 the star

    Ref<o_projectile> inst_ball;
};
