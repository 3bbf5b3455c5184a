#pragma once

#include <vector>

#include "tools/synth/source.h"

// Pitches are semitones, with middle C (c4) at 60. A pitch class is a pitch without its octave.
namespace synth {

constexpr int octave = 12;

// "c4", "f#5", "bb2".
int parse_pitch(const Word& word);
double frequency(double pitch);
// The lowest pitch from `low` upward that has the pitch class.
int first_from(int low, int wanted_class);

// A chord or a scale.
struct PitchSet {
    int root = 0;
    std::vector<int> intervals;  // above the root, ascending from 0

    bool contains(int pitch) const;
};

struct Chord : PitchSet {
    int bass = 0;
};

// "C", "F#m7", "G/B".
Chord parse_chord(const Word& word);
// "Eb" and "major".
PitchSet parse_key(const Word& tonic, const Word& mode);

}  // namespace synth
