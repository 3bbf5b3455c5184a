#pragma once

#include "tools/synth/source.h"

namespace synth {

enum class Wave { pulse, triangle, saw, sine, noise, metal };

// How a note sounds. Times are in seconds, pitch offsets in semitones and filter corners in hertz.
struct Timbre {
    Wave wave = Wave::pulse;
    double level = 0;  // dB; at equal levels all waves have the same power
    double duty = 0.5;
    double pwm = 0;    // how far the duty drifts to and fro
    double fm = 0;     // depth of a sine's overtone, which dies away faster than the note
    double ratio = 2;  // that overtone's frequency, in multiples of the note's

    double attack = 0.002;
    double decay = 0.2;  // time constant of the fall to `sustain`
    double sustain = 1;
    double release = 0.02;
    double gate = 0.9;  // the share of its written length for which a note is held

    double transpose = 0;
    double bend = 0;  // the note starts this far off and homes in
    double bend_time = 0.03;
    double slide = 0;  // the note ends this far off
    double vibrato = 0;
    double vibrato_rate = 5.8;
    double vibrato_delay = 0.16;

    double lowpass = 9000;
    double resonance = 0.7;
    double sweep = 0;  // the low-pass starts this many octaves off and homes in
    double sweep_time = 0.1;
    double highpass = 0;

    double pan = 0;   // -1 left to 1 right
    double echo = 0;  // the share sent to the echo
};

// A word of the form name=value.
struct Setting {
    std::string name;
    Word value;
};

Setting parse_setting(const Word& word);
void apply(const Setting& setting, Timbre& timbre);

}  // namespace synth
