#include "tools/synth/bake.h"

#include <fmt/core.h>

#include "tools/synth/effect.h"
#include "tools/synth/ogg.h"
#include "tools/synth/track.h"

namespace synth {
namespace {

constexpr double effect_quality = 0.8;
// Below this, the coding alone moves an octave band of a quiet passage by more than a third of a dB, which a seam
// must not.
constexpr double track_quality = 0.7;

}  // namespace

void bake(const std::filesystem::path& source, const std::filesystem::path& ogg) {
    const auto render = [&](const auto& make) {
        try {
            return make(read_lines(source));
        } catch (const SourceError&) {
            throw;
        } catch (const std::runtime_error& error) {
            // A fault of the whole source, such as silence, has no line to blame.
            throw SourceError(fmt::format("{}: {}", source.string(), error.what()));
        }
    };
    if (source.extension() == ".score") {
        write_track_ogg(ogg, render([](const auto& lines) { return render_track(parse_score(lines)); }), track_quality);
    } else {
        write_ogg(ogg, {render([](const auto& lines) { return render_effect(lines); })}, effect_quality);
    }
}

}  // namespace synth
