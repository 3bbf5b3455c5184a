#pragma once

#include "tools/synth/score.h"

namespace synth {

// A track as the game streams it, left and right channels, as loud as every other track.
struct Track {
    std::vector<Signal> piece;  // from the first bar to the last bar line, as it sounds when started out of silence
    std::vector<Signal> ring;   // what the last bar leaves ringing, laid over the loop point when the piece comes round
};

Track render_track(const Score& score);

// The piece as it is heard every time it comes round: with the ring laid over the loop point, at sample `loop`.
std::vector<Signal> heard_again(const Track& track, std::size_t loop);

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
