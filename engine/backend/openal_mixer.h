#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <vector>

#include "engine/audio.h"

// OpenAL has one current context, so only one of these mixers may be in use at a time. Sounds start at the next
// update(), with the pitch, gain and position given to them until then. Music has a voice of its own, and a new track
// replaces the old one. Only effects have a pitch, and only music a position.

constexpr int effect_voices = 32;
constexpr int loopback_rate = 44100;

// The default sound device, or null when there is none. `sounds` is every effect, in index order.
std::unique_ptr<Mixer> open_audio_device(const std::filesystem::path& data_dir, std::span<const Sound> sounds);

// The same mixer without a device: update(seconds) appends that much sound to `recording`, left and right in turn. The
// limiter looks 1 ms ahead, so the recording is that much late.
std::unique_ptr<Mixer> open_audio_loopback(const std::filesystem::path& data_dir, std::span<const Sound> sounds,
                                           std::vector<float>& recording);
