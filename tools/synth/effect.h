#pragma once

#include "tools/synth/signal.h"
#include "tools/synth/source.h"

namespace synth {

// Adds one layer of an effect or a drum, given as its settings, and lengthens `signal` to hold it.
void add_layer(Signal& signal, std::span<const Word> settings);

Signal render_effect(const std::vector<Line>& lines);

}  // namespace synth
