#include "engine/backend/music_stream.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <span>

#include "engine/backend/openal_source.h"
#include "engine/log.h"
#include "engine/music_file.h"

namespace {

constexpr int channels = 2;
// Three quarters of a second in all, which rides out a slow frame.
constexpr int chunk_count = 8;
constexpr sf_count_t chunk_frames = 4096;
// Three frames at 15 frames a second.
constexpr double handover_seconds = 0.2;
// OpenAL ramps a change of gain over one pass of its mixer, which may already be under way when the gain is set. A
// source set silent is so once it has played this much, in two passes of the largest size a device is likely to have.
constexpr ALint fade_out_frames = 4096;
// A start out of silence on a sample other than zero clicks, in the middle of a wave. At a seam the loop point is
// queued behind the end still being heard, and goes on from it as it is.
void fade_in(std::span<float> samples) {
    for (std::size_t frame = 0; frame < std::min(samples.size() / channels, music_fade_in_frames); ++frame) {
        const auto gain = static_cast<float>(frame) / music_fade_in_frames;
        for (int c = 0; c < channels; ++c) samples[frame * channels + c] *= gain;
    }
}

}  // namespace

// Twice the chunks, since a fading track keeps its own while the next one fills the queue.
MusicStream::MusicStream()
    : source_(make_stereo_source()),
      fading_(make_stereo_source()),
      spare_buffers_(2 * chunk_count),
      samples_(chunk_frames * channels) {
    alGenBuffers(2 * chunk_count, spare_buffers_.data());
}

void MusicStream::open(const std::filesystem::path& path) {
    // Whatever of the ring is still unread comes now, at the latest.
    if (file_ && read_to_end_) read_ring(file_.frames());
    carried_ = std::move(ring_);
    carried_laid_ = 0;
    ring_.clear();
    ring_read_ = false;

    const SndfileHandle file(path.string());
    if (file.error() == SF_ERR_NO_ERROR && file.channels() == channels) {
        file_ = file;
        const char* comment = file_.getString(SF_STR_COMMENT);
        end_frame_ = std::min(ring_start(comment != nullptr ? comment : "").value_or(file_.frames()), file_.frames());
    } else {
        log_line("cannot play {}", path.string());
        file_ = {};
    }
    first_frame_ = next_frame_ = 0;
    read_to_end_ = false;
    playing_ = true;
}

void MusicStream::stop() {
    fade_out();
    playing_ = false;
    ring_.clear();
    read_to_end_ = false;
}

void MusicStream::seek(double seconds) {
    if (!file_) return;
    // A move once the track is under way starts it afresh, out of silence.
    if (next_frame_ != first_frame_) {
        drop_queue();
        carried_.clear();
    }
    ring_.clear();
    ring_read_ = false;
    first_frame_ = next_frame_ = std::clamp<sf_count_t>(std::llround(seconds * file_.samplerate()), 0, end_frame_);
    read_to_end_ = file_.seek(next_frame_, SEEK_SET) < 0 || next_frame_ == end_frame_;
}

void MusicStream::set_gain(double gain) const {
    alSourcef(source_, AL_GAIN, static_cast<float>(gain));
}

void MusicStream::feed() {
    if (!playing_ || !file_) return;
    // Asked first: a source that runs dry during this call must not be restarted on chunks it has already played.
    const bool sounding = is_sounding(source_);
    if (fade_under_way_ &&
        (!is_sounding(fading_) || source_value(fading_, AL_SAMPLE_OFFSET) - fade_from_ >= fade_out_frames)) {
        end_fade();
    }
    reclaim(source_value(source_, AL_BUFFERS_PROCESSED));
    while (queue_.size() < chunk_count && !read_to_end_) queue_chunk();
    // A little each frame, so that no frame decodes all of it.
    if (read_to_end_) read_ring(chunk_frames);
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

// A track cut off in the middle of a wave clicks. It goes on, silenced, on a source of its own, which the one after
// it need not wait for.
void MusicStream::fade_out() {
    ALfloat gain = 0;
    alGetSourcef(source_, AL_GAIN, &gain);
    if (gain <= 0 || !is_sounding(source_)) {
        drop_queue();
        return;
    }
    if (fade_under_way_) end_fade();
    std::swap(source_, fading_);
    alSourcef(fading_, AL_GAIN, 0);
    fade_from_ = source_value(fading_, AL_SAMPLE_OFFSET);
    fade_under_way_ = true;
    queue_.clear();
}

void MusicStream::end_fade() {
    alSourceStop(fading_);
    for (ALint chunks = source_value(fading_, AL_BUFFERS_QUEUED); chunks > 0; --chunks) {
        alSourceUnqueueBuffers(fading_, 1, &spare_buffers_.emplace_back());
    }
    fade_under_way_ = false;
}

void MusicStream::reclaim(int chunks) {
    for (; chunks > 0; --chunks) {
        alSourceUnqueueBuffers(source_, 1, &spare_buffers_.emplace_back());
        queue_.pop_front();
    }
}

void MusicStream::queue_chunk() {
    const sf_count_t wanted = std::min(chunk_frames, end_frame_ - next_frame_);
    const sf_count_t frames = file_.readf(samples_.data(), wanted);
    read_to_end_ = frames < wanted || next_frame_ + frames == end_frame_;
    if (frames <= 0) return;
    const auto read = std::span(samples_).first(frames * channels);
    // The ring the end before left, laid over this pass from where it goes on.
    for (std::size_t i = 0; i < read.size() && carried_laid_ < carried_.size(); ++i) {
        read[i] += carried_[carried_laid_++];
    }
    if (next_frame_ == first_frame_ && queue_.empty()) fade_in(read);
    const ALuint buffer = spare_buffers_.back();
    spare_buffers_.pop_back();
    fill_stereo_buffer(buffer, read, file_.samplerate());
    alSourceQueueBuffers(source_, 1, &buffer);
    queue_.push_back(frames);
    next_frame_ += frames;
}

// Reads on past the end of the piece, which is where the file stands once the piece has been read to its end.
void MusicStream::read_ring(sf_count_t most_frames) {
    while (!ring_read_ && most_frames > 0) {
        const sf_count_t wanted = std::min(chunk_frames, most_frames);
        const sf_count_t frames = std::max<sf_count_t>(file_.readf(samples_.data(), wanted), 0);
        ring_.insert(ring_.end(), samples_.begin(), samples_.begin() + frames * channels);
        ring_read_ = frames < wanted;
        most_frames -= frames;
    }
}

sf_count_t MusicStream::frames_unheard() const {
    const sf_count_t heard = source_value(source_, AL_SAMPLE_OFFSET);
    return is_sounding(source_) ? std::accumulate(queue_.begin(), queue_.end(), -heard) : 0;
}
