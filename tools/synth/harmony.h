#pragma once

#include "tools/synth/score.h"

namespace synth {

// A line in the tune's rhythm, mostly a third below it.
std::vector<Note> second_voice(const Score& score, std::vector<Note> tune);

// Fails at a note that doesn't belong to its chord. One that lasts longer than a beat must be a tone of the chord, or
// of the key without rubbing against the chord; a shorter one may be anything that moves on by a step.
void check_harmony(const Score& score, const std::vector<Note>& notes);

}  // namespace synth
