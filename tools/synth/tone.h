#pragma once

#include "tools/synth/signal.h"
#include "tools/synth/timbre.h"

namespace synth {

// One note, held for `seconds` and then released. It glides in from `glide` semitones away.
Signal render_tone(const Timbre& timbre, double pitch, double seconds, double glide = 0);

}  // namespace synth
