/*
 * A radix-2 fast Fourier transform inside the vector it is given: it puts the values into
 * bit-reversed order, then joins ever longer transforms in pairs.
 */
#include "tools/synth/fft.h"

#include <numbers>

namespace synth {

void fft(std::vector<std::complex<double>>& values) {
    const std::size_t size = values.size();
    // `j` is `i` with its bits mirrored, counted up by carrying downwards: of 8 values, 1, 2, 3
    // pair with 4, 2, 6.
    for (std::size_t i = 1, j = 0; i < size; ++i) {
        std::size_t bit = size >> 1;
        for (; (j & bit) != 0; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(values[i], values[j]);
    }
    for (std::size_t length = 2; length <= size; length <<= 1) {
        const std::complex<double> turn = std::polar(1.0, -2 * std::numbers::pi / static_cast<double>(length));
        for (std::size_t start = 0; start < size; start += length) {
            std::complex<double> factor = 1;
            for (std::size_t k = 0; k < length / 2; ++k, factor *= turn) {
                const std::complex<double> odd = values[start + k + length / 2] * factor;
                values[start + k + length / 2] = values[start + k] - odd;
                values[start + k] += odd;
            }
        }
    }
}

}  // namespace synth
