/*
 * Writes and reads sound files through libsndfile, holding one Signal for each channel in memory
 * and interleaving them in the file. A track is stored as its piece followed directly by its ring,
 * with the length of the piece noted in the comment tag, where reading splits the channels again.
 * The writers take the number of frames from the first channel, so there must be one, and no other
 * may be shorter.
 */
#include "tools/synth/ogg.h"

#include <sndfile.hh>
#include <stdexcept>

#include "engine/music_file.h"

namespace synth {
namespace {

// The encoder keeps what it is handed on the stack, so it gets a little at a time.
constexpr std::size_t chunk_frames = 4096;

// The handle reports trouble through its error state instead of throwing, so this has to follow
// each opening and writing.
void check(const SndfileHandle& file, const std::filesystem::path& path) {
    if (file.error() != SF_ERR_NO_ERROR) throw std::runtime_error(path.string() + ": " + file.strError());
}

void write(const std::filesystem::path& path, const std::vector<Signal>& channels, double quality,
           const std::string& comment) {
    SndfileHandle file(path.string(), SFM_WRITE, SF_FORMAT_OGG | SF_FORMAT_VORBIS, static_cast<int>(channels.size()),
                       sample_rate);
    check(file, path);
    // Written with the header, so before any sound.
    if (!comment.empty() && file.setString(SF_STR_COMMENT, comment.c_str()) != 0) {
        throw std::runtime_error(path.string() + ": " + file.strError());
    }
    file.command(SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);
    const std::size_t frames = channels[0].size();
    std::vector<float> chunk;
    for (std::size_t start = 0; start < frames; start += chunk_frames) {
        chunk.clear();
        for (std::size_t i = start; i < std::min(start + chunk_frames, frames); ++i) {
            for (const Signal& channel : channels) chunk.push_back(channel[i]);
        }
        // This overload counts single samples, not frames: a full stereo chunk passes 8192.
        file.write(chunk.data(), std::ssize(chunk));
        check(file, path);
    }
}

}  // namespace

void write_ogg(const std::filesystem::path& path, const std::vector<Signal>& channels, double quality) {
    write(path, channels, quality, {});
}

void write_wav(const std::filesystem::path& path, const std::vector<Signal>& channels, int rate) {
    SndfileHandle file(path.string(), SFM_WRITE, SF_FORMAT_WAV | SF_FORMAT_FLOAT, static_cast<int>(channels.size()),
                       rate);
    check(file, path);
    std::vector<float> frames;
    for (std::size_t i = 0; i < channels[0].size(); ++i) {
        for (const Signal& channel : channels) frames.push_back(channel[i]);
    }
    file.write(frames.data(), std::ssize(frames));
    check(file, path);
}

std::vector<Signal> read_ogg(const std::filesystem::path& path) {
    SndfileHandle file(path.string());
    check(file, path);
    std::vector<float> samples(file.frames() * file.channels());
    // Fewer samples may arrive than the header promised; shrinking to the number read keeps the
    // unfilled zeros out of the channels.
    samples.resize(file.read(samples.data(), std::ssize(samples)));
    std::vector<Signal> channels(file.channels());
    for (std::size_t i = 0; i < samples.size(); ++i) channels[i % channels.size()].push_back(samples[i]);
    return channels;
}

void write_track_ogg(const std::filesystem::path& path, const Track& track, double quality) {
    std::vector<Signal> channels = track.piece;
    for (std::size_t c = 0; c < channels.size(); ++c) {
        channels[c].insert(channels[c].end(), track.ring[c].begin(), track.ring[c].end());
    }
    // The ring starts where the piece ends, so the length of the piece in samples of one channel
    // is all that reading needs.
    write(path, channels, quality, ring_comment(static_cast<std::int64_t>(track.piece[0].size())));
}

Track read_track_ogg(const std::filesystem::path& path) {
    // The inner scope closes this handle before `read_ogg` opens the file again.
    const std::size_t end = [&] {
        const SndfileHandle file(path.string());
        check(file, path);
        const char* comment = file.getString(SF_STR_COMMENT);
        return static_cast<std::size_t>(ring_start(comment != nullptr ? comment : "").value_or(file.frames()));
    }();
    Track track;
    for (Signal& channel : read_ogg(path)) {
        // The limit keeps the split inside the channel if it decodes to fewer samples than the
        // comment says.
        const auto split = static_cast<std::ptrdiff_t>(std::min(end, channel.size()));
        // The ring is copied out first, since the resize below cuts it off the channel.
        track.ring.emplace_back(channel.begin() + split, channel.end());
        channel.resize(split);
        track.piece.push_back(std::move(channel));
    }
    return track;
}

}  // namespace synth
