#include <cstdlib>
#include <exception>
#include <iostream>

#include "tools/synth/effect.h"
#include "tools/synth/ogg.h"
#include "tools/synth/track.h"

namespace {

constexpr double effect_quality = 0.8;
constexpr double track_quality = 0.5;

void bake(const std::filesystem::path& source, const std::filesystem::path& ogg) {
    const auto lines = synth::read_lines(source);
    if (source.extension() == ".score") {
        synth::write_ogg(ogg, synth::render_track(synth::parse_score(lines)), track_quality);
    } else {
        synth::write_ogg(ogg, {synth::render_effect(lines)}, effect_quality);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: synth SOURCE.score|SOURCE.sound OUTPUT.ogg\n";
        return EXIT_FAILURE;
    }
    try {
        bake(argv[1], argv[2]);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
