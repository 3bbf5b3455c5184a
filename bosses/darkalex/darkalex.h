#pragma once

#include "bosses/common/boss.h"

enum : int {
    darkalex_state_drain = 8,
    darkalex_state_ready = 9,
    darkalex_state_chase = 10,
    darkalex_state_shoot = 20,
};

// Spectrum: the player's mirror image, who takes their power and plays by their rules.
class o_darkalex : public Boss {
public:
    void create() override;
    void begin_step() override;
    void step() override;
    void meetings() override;
    void user_event_damaged() override;
    void move_to_results(Vec at) override { Boss::move_to_results(at + Vec{0, 4}); }

private:
    static constexpr double forcus_max = 4;

    Sprite get_state_data(int for_state) const override;

    void drain();
    void chase();
    void fire();
    void rain_ammunition();
    void babble();

    double forcus = forcus_max;  // his own power, in shots; answering the sensor can take it below 0
    double fight_clock = 0;      // seconds, for stamping his shots

    double move_time = 0;     // left of a stand
    bool shoot = false;       // he has had his free shot, and now only answers the player's
    double noshoot_time = 0;  // in the chase since his last shot
    bool shoot2 = false;      // this throw's shot has left his hand
    double shoot_time = 0;    // to the next ammunition

    Countdown gem_time;
    Countdown sound_time;
    Countdown destroyed_emoji_time;
};
