#pragma once

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A baked track holds its piece, from the first bar to the last bar line, and after it what the last bar leaves
// ringing. The file's comment says where the ring begins: a start out of silence plays the piece alone, and only when
// the piece comes round again is the ring laid over its loop point.

// A start out of silence rises over this many frames, 2 ms, since its first frame would otherwise click.
inline constexpr std::size_t music_fade_in_frames = 96;

inline constexpr std::string_view ring_comment_prefix = "rings on from frame ";

inline std::string ring_comment(std::int64_t frame) {
    return std::string(ring_comment_prefix) + std::to_string(frame);
}

// The frame where the ring begins, or nothing when the comment doesn't say.
inline std::optional<std::int64_t> ring_start(std::string_view comment) {
    if (!comment.starts_with(ring_comment_prefix)) return std::nullopt;
    comment.remove_prefix(ring_comment_prefix.size());
    std::int64_t frame = 0;
    const auto [end, error] = std::from_chars(comment.data(), comment.data() + comment.size(), frame);
    if (error != std::errc{} || end != comment.data() + comment.size() || frame < 0) return std::nullopt;
    return frame;
}
