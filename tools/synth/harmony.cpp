#include "tools/synth/harmony.h"

#include <fmt/core.h>

#include <cstdlib>

namespace synth {
namespace {

constexpr int whole_tone = 2;
constexpr int minor_third = 3;

// The chord under the middle of a note, so that a note which comes early counts with the chord it announces.
const Chord& chord_under(const Score& score, const Note& note) {
    return score.chords[note.start + note.length / 2];
}

// A tone of the key, unless the chord has altered it or lies a semitone below it.
bool colours(const Score& score, const Chord& chord, int pitch) {
    const bool altered = chord.contains(pitch + 1) && !score.key.contains(pitch + 1);
    return score.key.contains(pitch) && !altered && !chord.contains(pitch - 1);
}

bool belongs(const Score& score, const Note& note, const Note& next) {
    const Chord& chord = chord_under(score, note);
    if (chord.contains(note.pitch) || first_from(note.pitch, chord.bass) == note.pitch) return true;
    if (colours(score, chord, note.pitch)) return true;
    return note.length <= score.steps_per_beat && std::abs(next.pitch - note.pitch) <= whole_tone;
}

}  // namespace

std::vector<Note> second_voice(const Score& score, std::vector<Note> tune) {
    for (Note& note : tune) {
        const Chord& chord = chord_under(score, note);
        const bool passing = !chord.contains(note.pitch) && note.length < score.steps_per_beat;
        note.pitch -= minor_third;
        while (!chord.contains(note.pitch) && !(passing && colours(score, chord, note.pitch))) --note.pitch;
    }
    return tune;
}

void check_harmony(const Score& score, const std::vector<Note>& notes) {
    for (std::size_t i = 0; i < notes.size(); ++i) {
        const Note& note = notes[i];
        if (!belongs(score, note, notes[(i + 1) % notes.size()])) {
            note.word.fail(fmt::format("'{}' is at odds with its chord, in bar {} of the track", note.word.text,
                                       note.start / score.steps_per_bar() + 1));
        }
    }
}

}  // namespace synth
