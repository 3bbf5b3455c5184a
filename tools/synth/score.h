#pragma once

#include <map>

#include "tools/synth/signal.h"
#include "tools/synth/theory.h"
#include "tools/synth/timbre.h"

// The notation is described in docs/music.md. Time in a score is counted in steps from its start.
namespace synth {

struct Instrument {
    std::vector<Timbre> layers;
    int low = 48;  // chords, and the roots of chord degrees, lie in the octave from this pitch up
};

struct Note {
    int start = 0;
    int length = 0;
    int pitch = 0;
    int glide = 0;  // it slides in from this many semitones away
    bool staccato = false;
    Word word;
};

struct Hit {
    int start = 0;
    char drum = 0;
    bool soft = false;
};

struct Score {
    double tempo = 120;  // beats a minute
    int beats_per_bar = 4;
    int steps_per_beat = 4;
    int swing_steps = 1;  // every second run of this many steps comes late,
    double swing = 0;     // by this share of its length; at 1 or more, the steps after it would end before they start
    int echo_steps = 3;
    double echo_feedback = 0.3;  // below 1, or each repeat would be louder than the last
    PitchSet key;
    int loop_step = 0;  // where the game resumes the track once it has played to its end

    std::map<std::string, Instrument> instruments;
    std::map<char, Signal> drums;

    std::vector<Chord> chords;                        // one for each step
    std::map<std::string, std::vector<Note>> voices;  // by instrument
    std::vector<Hit> hits;

    int steps_per_bar() const { return beats_per_bar * steps_per_beat; }
    int steps() const { return static_cast<int>(chords.size()); }
    double seconds_at(int step) const;
};

// Throws, naming file and line, at anything malformed, a bar that doesn't add up or a note at odds with its chord.
Score parse_score(const std::vector<Line>& lines);

}  // namespace synth
