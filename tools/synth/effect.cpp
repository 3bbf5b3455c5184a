#include "tools/synth/effect.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "tools/synth/theory.h"
#include "tools/synth/tone.h"

namespace synth {
namespace {

// Far beyond any effect or drum; only a slip comes near it.
constexpr double longest_seconds = 10;
constexpr double echo_repeats = 4;

struct Layer {
    Timbre timbre{.sustain = 0};
    std::vector<Word> notes;
    double at = 0;
    double every = 0;  // from one note to the next; 0 makes them a chord
    double length = 0.1;
};

Layer parse_layer(std::span<const Word> settings) {
    Layer layer;
    for (const Word& word : settings) {
        const Setting setting = parse_setting(word);
        if (setting.name == "notes") {
            layer.notes = setting.value.split(',');
        } else if (setting.name == "at") {
            layer.at = setting.value.positive();
        } else if (setting.name == "every") {
            layer.every = setting.value.positive();
        } else if (setting.name == "length") {
            layer.length = setting.value.positive();
        } else {
            apply(setting, layer.timbre);
        }
    }
    if (layer.notes.empty()) settings.front().fail("a layer needs notes=");
    const double end =
        layer.at + layer.every * static_cast<double>(layer.notes.size() - 1) + layer.length + layer.timbre.release;
    if (end > longest_seconds) {
        settings.front().fail(fmt::format("the layer lasts until {:.1f} s, more than {:.0f}", end, longest_seconds));
    }
    return layer;
}

// Each repeat is `gain` times the one before, and the first `gain` times the sound.
void add_echo(Signal& signal, const Word& delay, const Word& gain) {
    const double seconds = delay.positive();
    const double feedback = gain.share();
    const double end = static_cast<double>(signal.size()) / sample_rate + seconds * echo_repeats;
    if (end > longest_seconds) {
        delay.fail(fmt::format("the echo lasts until {:.1f} s, more than {:.0f}", end, longest_seconds));
    }
    signal.resize(signal.size() + to_samples(seconds * echo_repeats));
    mix_into(signal, echoes(signal, seconds, feedback), 0, feedback);
}

// A silent tail would hold a voice of the mixer for nothing.
void trim_tail(Signal& signal) {
    const double audible = peak(signal) * from_db(-50);
    while (std::abs(signal.back()) < audible) signal.pop_back();
}

}  // namespace

void add_layer(Signal& signal, std::span<const Word> settings) {
    const Layer layer = parse_layer(settings);
    double time = layer.at;
    for (const Word& note : layer.notes) {
        const Signal tone = render_tone(layer.timbre, parse_pitch(note), layer.length);
        signal.resize(std::max(signal.size(), to_samples(time) + tone.size()));
        mix_into(signal, tone, to_samples(time), 1);
        time += layer.every;
    }
}

Signal render_effect(const std::vector<Line>& lines) {
    Signal signal;
    double peak_db = -12;
    double round_db = 0;
    for (const Line& line : lines) {
        const Word& first = argument(line, 1);
        if (line[0].text == "layer") {
            add_layer(signal, std::span(line).subspan(1));
        } else if (line[0].text == "echo") {
            expect_values(line, 2);
            add_echo(signal, first, line[2]);
        } else if (line[0].text == "round") {
            expect_values(line, 1);
            round_db = first.positive();
        } else if (line[0].text == "peak") {
            expect_values(line, 1);
            peak_db = first.number();
            if (peak_db >= -1) first.fail("a peak must be under -1 dBFS");
        } else {
            line[0].fail("unknown command '" + line[0].text + "'");
        }
    }
    if (is_silent(signal)) throw std::runtime_error("the effect is silent");
    trim_tail(signal);
    // Only the few highest peaks come near the new ceiling, so that the sound keeps its body and loses its spikes.
    if (round_db > 0) round_peaks(signal, peak(signal) * from_db(-round_db));
    tidy_ends(signal);
    amplify(signal, from_db(peak_db) / peak(signal));
    return signal;
}

}  // namespace synth
