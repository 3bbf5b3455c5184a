#pragma once

#include "tools/synth/score.h"

namespace synth {

// The left and right channels, ending on the last bar line and as loud as every other track.
std::vector<Signal> render_track(const Score& score);

}  // namespace synth
