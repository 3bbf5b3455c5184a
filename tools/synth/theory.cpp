/*
 * Turns the names of notes, chords and keys into semitone numbers. parse_note_name takes the
 * letter and accidental off the front of a word, and its callers read what is left as an octave or
 * a kind of chord. A root may come out as -1 for "cb" or 12 for "b#", which does no harm in
 * comparisons, as these go through pitch_class.
 */
#include "tools/synth/theory.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <string_view>

namespace synth {
namespace {

using IntervalTable = std::map<std::string, std::vector<int>>;

const IntervalTable chord_kinds{
    {"", {0, 4, 7}},          {"m", {0, 3, 7}},         {"dim", {0, 3, 6}},      {"aug", {0, 4, 8}},
    {"sus4", {0, 5, 7}},      {"6", {0, 4, 7, 9}},      {"m6", {0, 3, 7, 9}},    {"7", {0, 4, 7, 10}},
    {"maj7", {0, 4, 7, 11}},  {"m7", {0, 3, 7, 10}},    {"m7b5", {0, 3, 6, 10}}, {"dim7", {0, 3, 6, 9}},
    {"9", {0, 4, 7, 10, 14}}, {"7sus4", {0, 5, 7, 10}},
};

const IntervalTable modes{
    {"major", {0, 2, 4, 5, 7, 9, 11}},
    {"minor", {0, 2, 3, 5, 7, 8, 10}},
    {"dorian", {0, 2, 3, 5, 7, 9, 10}},
};

// The remainder of a negative number is negative in C++, so an octave is added: -1 gives 11, not
// -1.
int pitch_class(int pitch) {
    return (pitch % octave + octave) % octave;
}

struct NoteName {
    int above_c = 0;
    Word rest;
};

NoteName parse_note_name(const Word& word) {
    // A letter's position is its height above C in semitones, with blanks for the black keys: 'e'
    // is at 4 and 'f' at 5.
    constexpr std::string_view keyboard = "c d ef g a b";
    const auto letter = keyboard.find(static_cast<char>(std::tolower(static_cast<unsigned char>(word.text[0]))));
    if (letter == std::string_view::npos) word.fail("'" + word.text + "' is not a note");
    // For a word of one letter, text[1] is the terminating null character, so there is no
    // accidental. "bb2" gives 11 - 1 = 10 and leaves "2".
    const int accidental = word.text[1] == '#' ? 1 : word.text[1] == 'b' ? -1 : 0;
    return {static_cast<int>(letter) + accidental, word.part(accidental == 0 ? 1 : 2)};
}

const std::vector<int>& look_up(const IntervalTable& table, const Word& word) {
    const auto found = table.find(word.text);
    if (found == table.end()) word.fail("'" + word.text + "' is no known kind of chord or scale");
    return found->second;
}

}  // namespace

int parse_pitch(const Word& word) {
    const auto [above_c, rest] = parse_note_name(word);
    if (rest.text.size() != 1) word.fail("'" + word.text + "' is not a note with an octave");
    // count() refuses 0, so octaves run from 1 to 9. "c4" gives (4 + 1) * 12 + 0 = 60.
    return (rest.count() + 1) * octave + above_c;
}

double frequency(double pitch) {
    return 440 * std::exp2((pitch - 69) / octave);
}

int first_from(int low, int wanted_class) {
    // From 50 up to class 0: pitch_class(-50) is 10, which gives 60. The result is never more than
    // 11 above `low`.
    return low + pitch_class(wanted_class - low);
}

bool PitchSet::contains(int pitch) const {
    return std::ranges::any_of(intervals, [&](int interval) { return pitch_class(root + interval - pitch) == 0; });
}

Chord parse_chord(const Word& word) {
    const auto parts = word.split('/');
    // Without a slash there is a single part, so the bass is the root. "G/B" gives root 7 and bass
    // 11.
    const auto [root, kind] = parse_note_name(parts.front());
    return {{root, look_up(chord_kinds, kind)}, parse_note_name(parts.back()).above_c};
}

PitchSet parse_key(const Word& tonic, const Word& mode) {
    return {parse_note_name(tonic).above_c, look_up(modes, mode)};
}

}  // namespace synth
