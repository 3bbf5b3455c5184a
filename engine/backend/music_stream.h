#pragma once

#include <AL/al.h>

#include <deque>
#include <filesystem>
#include <sndfile.hh>
#include <vector>

// Feeds one stereo Ogg file at a time to an OpenAL source.
//
// A track counts as ended a moment before the last samples of its piece are heard. Whoever restarts it then is in time
// to have it queued behind them, so the seam has no gap although the restart comes a frame late, and no fade: a start
// fades in only out of silence. What the piece's end leaves ringing follows it in the file (engine/music_file.h); it
// is read while the end is still to be heard and laid over the piece where it goes on, and a start out of silence
// never hears it.
class MusicStream {
public:
    MusicStream();

    // Queues behind whatever is still to be heard, with the ring of the track that ended there; stop() first to cut
    // that off. A file that cannot be read plays as endless silence, so that nobody restarts it every frame.
    void open(const std::filesystem::path& path);
    // What is heard goes silent within a few milliseconds, while whatever opens next may already begin.
    void stop();
    void seek(double seconds);
    void set_gain(double gain) const;
    void feed();

    bool playing() const { return playing_; }
    double position() const;

private:
    void drop_queue();
    void fade_out();
    void end_fade();
    void reclaim(int chunks);
    void queue_chunk();
    void read_ring(sf_count_t most_frames);
    sf_count_t frames_unheard() const;

    ALuint source_;
    // The source of a track that was stopped while it was heard, on its way to silence with its chunks.
    ALuint fading_;
    bool fade_under_way_ = false;
    sf_count_t fade_from_ = 0;  // its offset when it was stopped
    std::vector<ALuint> spare_buffers_;
    std::deque<sf_count_t> queue_;  // the frames in each queued buffer
    std::vector<float> samples_;

    SndfileHandle file_;
    sf_count_t first_frame_ = 0;  // where playing began, or was last moved to
    sf_count_t next_frame_ = 0;   // the first that isn't queued yet
    sf_count_t end_frame_ = 0;    // where the piece ends and its ring begins
    bool read_to_end_ = false;    // of the piece
    bool playing_ = false;

    std::vector<float> ring_;       // what this piece's end leaves ringing, as far as it has been read
    bool ring_read_ = false;        // to the end of the file
    std::vector<float> carried_;    // what the end before leaves ringing over this start
    std::size_t carried_laid_ = 0;  // samples of it that are queued
};
