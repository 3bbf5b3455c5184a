#pragma once

#include "tools/synth/score.h"

namespace synth {

// The left and right channels, ending on the last bar line and as loud as every other track.
std::vector<Signal> render_track(const Score& score);

// The measure of the seam that the game makes when it restarts a track, levelled as the track is.
struct AcrossSeam {
    std::vector<Signal> heard;     // from `before` seconds ahead of the end to `after` past it, had the game gone
                                   // straight on from the end into the loop point
    std::vector<Signal> ring_out;  // what the end leaves sounding, from the end for `after` seconds
};

AcrossSeam render_across_seam(const Score& score, double before, double after);

}  // namespace synth
