#include "tools/synth/bake.h"

#include <fmt/core.h>

#include "tools/synth/effect.h"
#include "tools/synth/ogg.h"
#include "tools/synth/track.h"

namespace synth {
namespace {

constexpr double effect_quality = 0.8;
constexpr double track_quality = 0.5;

}  // namespace

void bake(const std::filesystem::path& source, const std::filesystem::path& ogg) {
    const bool is_track = source.extension() == ".score";
    std::vector<Signal> channels;
    try {
        const auto lines = read_lines(source);
        channels = is_track ? render_track(parse_score(lines)) : std::vector<Signal>{render_effect(lines)};
    } catch (const SourceError&) {
        throw;
    } catch (const std::runtime_error& error) {
        // A fault of the whole source, such as silence, has no line to blame.
        throw SourceError(fmt::format("{}: {}", source.string(), error.what()));
    }
    write_ogg(ogg, channels, is_track ? track_quality : effect_quality);
}

}  // namespace synth
