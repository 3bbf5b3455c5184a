#pragma once

#include "tools/synth/score.h"

namespace synth {

// The left and right channels, ending on the last bar line and as loud as every other track.
std::vector<Signal> render_track(const Score& score);

// The measure of the seam that the game makes when it restarts a track, levelled as the track is.
struct AcrossSeam {
    // From `before` seconds ahead of the end to `after` past it, as if the game went straight on from the end into the
    // loop point: the end with what it leaves ringing, and the track from the loop point as it is first played.
    std::vector<Signal> heard;
    std::vector<Signal> ring_out;  // what the end leaves ringing, from the end for `after` seconds
    std::vector<Signal>
        intro_ring_out;  // what the introduction leaves ringing past the loop point, and so at each seam
};

AcrossSeam render_across_seam(const Score& score, double before, double after);

}  // namespace synth
