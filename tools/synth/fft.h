#pragma once

#include <complex>
#include <vector>

namespace synth {

// In place; the size is a power of two.
void fft(std::vector<std::complex<double>>& values);

}  // namespace synth
