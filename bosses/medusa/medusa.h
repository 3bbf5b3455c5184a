#pragma once

#include <array>

#include "bosses/common/beam_sweeps.h"
#include "bosses/common/boss.h"

class Statue;

enum : int {
    medusa_state_sweep_beams = 30,
    medusa_state_fan_signal = 49,
    medusa_state_fan_beams = 50,
    medusa_state_fan_pause = 51,
    medusa_state_fast_signal = 54,
    medusa_state_fast_beam = 55,
    medusa_state_fast_next = 56,
    medusa_state_statue_signal = 59,
    medusa_state_statue_beams = 60,
    medusa_state_statue_pause = 61,
    medusa_state_final_signal = 69,
    medusa_state_final = 70,
};

// Lamia: beams, and statues to hide behind.
class o_medusa : public Boss {
public:
    // Beams all around that turn as one.
    struct Fan {
        int laser_num = 0;
        double turn = 0;  // degrees,
        double turn_frames = 0;
        double laser_duration = 0;
    };

    void create() override;
    void step() override;

    int summoned_num = 0;  // statues of her last attack not yet destroyed

private:
    enum : int { medusa_side_ring, medusa_side_wave, medusa_side_star, side_pattern_count };

    Sprite get_state_data(int for_state) const override;

    void run_state();
    void choose_attack();
    // Counts a pass of the attack, and starts the next or returns to the chooser. True after the last.
    bool end_pass(int passes, int first_state);

    void signal_fan(const Fan& fan, Emoji emoji);
    void fire_fan(const Fan& fan);
    void signal_fast_beam();
    void raise_statue();
    void raise_final_statues();
    void turn_final_fan();

    void fire_side_pattern();
    void fire_waves(double start_distance);
    void fire_side_stream();

    std::array<Ref<o_medusa_damagearea1>, 15> inst_laser;
    Ref<o_medusa_damagearea2> inst_laser2;
    Ref<o_medusa_lasersignal> inst_lasersignal;
    Ref<Statue> summoned_obj_1;

    double laser_dir = 1;
    double laser_angle = 0;
    int shot_num = 0;  // passes done
    Countdown shot_count;
    BeamSweeps sweeps;

    int bullethell_type = -1;
    SideStar star;
    double shot_dir = 0;  // of the wavy burst
    double shot_incr_dir = 1;
    bool friendly = false;
};
