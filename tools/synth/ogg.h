#pragma once

#include <filesystem>

#include "tools/synth/signal.h"
#include "tools/synth/track.h"

namespace synth {

// All throw on failure. Quality runs from 0 to 1.
void write_ogg(const std::filesystem::path& path, const std::vector<Signal>& channels, double quality);
// Uncompressed, at any rate, for a picture that shows nothing of the encoding.
void write_wav(const std::filesystem::path& path, const std::vector<Signal>& channels, int rate);

std::vector<Signal> read_ogg(const std::filesystem::path& path);

// A track's piece and ring in one file, as the game streams it. A file that doesn't say where its ring begins is all
// piece.
void write_track_ogg(const std::filesystem::path& path, const Track& track, double quality);
Track read_track_ogg(const std::filesystem::path& path);

}  // namespace synth
