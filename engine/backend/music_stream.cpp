#include "engine/backend/music_stream.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <span>

#include "engine/backend/openal_source.h"
#include "engine/log.h"

namespace {

constexpr int channels = 2;
// Three quarters of a second in all, which rides out a slow frame.
constexpr int chunk_count = 8;
constexpr sf_count_t chunk_frames = 4096;
// Three frames at 15 frames a second.
constexpr double handover_seconds = 0.2;
// A start out of silence on a sample other than zero clicks: in the middle of a wave, or on what a track's end leaves
// ringing over its start. At a seam the loop point is queued behind the end still being heard, and goes on from it as
// it is.
constexpr std::size_t fade_in_frames = 96;

void fade_in(std::span<float> samples) {
    for (std::size_t frame = 0; frame < std::min(samples.size() / channels, fade_in_frames); ++frame) {
        const auto gain = static_cast<float>(frame) / fade_in_frames;
        for (int c = 0; c < channels; ++c) samples[frame * channels + c] *= gain;
    }
}

}  // namespace

MusicStream::MusicStream()
    : source_(make_stereo_source()), spare_buffers_(chunk_count), samples_(chunk_frames * channels) {
    alGenBuffers(chunk_count, spare_buffers_.data());
}

void MusicStream::open(const std::filesystem::path& path) {
    const SndfileHandle file(path.string());
    if (file.error() == SF_ERR_NO_ERROR && file.channels() == channels) {
        file_ = file;
    } else {
        log_line("cannot play {}", path.string());
        file_ = {};
    }
    first_frame_ = next_frame_ = 0;
    read_to_end_ = false;
    playing_ = true;
}

void MusicStream::stop() {
    drop_queue();
    playing_ = false;
}

void MusicStream::seek(double seconds) {
    if (!file_) return;
    if (next_frame_ != first_frame_) drop_queue();
    first_frame_ = next_frame_ = std::clamp<sf_count_t>(std::llround(seconds * file_.samplerate()), 0, file_.frames());
    read_to_end_ = file_.seek(next_frame_, SEEK_SET) < 0;
}

void MusicStream::set_gain(double gain) const {
    alSourcef(source_, AL_GAIN, static_cast<float>(gain));
}

void MusicStream::feed() {
    if (!playing_ || !file_) return;
    // Asked first: a source that runs dry during this call must not be restarted on chunks it has already played.
    const bool sounding = is_sounding(source_);
    reclaim(source_value(source_, AL_BUFFERS_PROCESSED));
    while (!spare_buffers_.empty() && !read_to_end_) queue_chunk();
    if (!sounding && !queue_.empty()) alSourcePlay(source_);
    if (read_to_end_ && static_cast<double>(frames_unheard()) < handover_seconds * file_.samplerate()) playing_ = false;
}

double MusicStream::position() const {
    if (!file_) return 0;
    return static_cast<double>(std::max(next_frame_ - frames_unheard(), first_frame_)) / file_.samplerate();
}

void MusicStream::drop_queue() {
    alSourceStop(source_);
    reclaim(static_cast<int>(queue_.size()));
}

void MusicStream::reclaim(int chunks) {
    for (; chunks > 0; --chunks) {
        alSourceUnqueueBuffers(source_, 1, &spare_buffers_.emplace_back());
        queue_.pop_front();
    }
}

void MusicStream::queue_chunk() {
    const sf_count_t frames = file_.readf(samples_.data(), chunk_frames);
    read_to_end_ = frames < chunk_frames;
    if (frames <= 0) return;
    const auto read = std::span(samples_).first(frames * channels);
    if (next_frame_ == first_frame_ && queue_.empty()) fade_in(read);
    const ALuint buffer = spare_buffers_.back();
    spare_buffers_.pop_back();
    fill_stereo_buffer(buffer, read, file_.samplerate());
    alSourceQueueBuffers(source_, 1, &buffer);
    queue_.push_back(frames);
    next_frame_ += frames;
}

sf_count_t MusicStream::frames_unheard() const {
    const sf_count_t heard = source_value(source_, AL_SAMPLE_OFFSET);
    return is_sounding(source_) ? std::accumulate(queue_.begin(), queue_.end(), -heard) : 0;
}
