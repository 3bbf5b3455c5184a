#pragma once

#include "tools/synth/score.h"

// Reads the rows of a section. Its chords come first and set its length: every other row runs from step `start` to
// the end of the chords, and repeats if it is shorter.
namespace synth {

void add_chords(Score& score, const std::vector<Word>& row);
void add_hits(Score& score, const std::vector<Word>& row, int start);
std::vector<Note> read_notes(const Score& score, const Instrument& instrument, const std::vector<Word>& row, int start);

}  // namespace synth
