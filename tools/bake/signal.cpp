/*
 * Changes sound in place, sample by sample. The plain functions keep nothing between calls, while
 * a filter carries two running states from one sample to the next, so it must be fed in playing
 * order.
 */
#include "bake/signal.h"

#include <algorithm>
#include <cmath>

namespace bake {

float Peak(const Signal& signal) {
    float peak = 0;
    for (float sample : signal) peak = std::max(peak, std::abs(sample));
    return peak;
}

void Scale(Signal& signal, double gain) {
    for (float& sample : signal) sample *= gain;
}

void MixInto(Signal& into, const Signal& signal, size_t offset, double gain) {
    into.resize(std::max(into.size(), offset + signal.size()));
    for (size_t i = 0; i < signal.size(); ++i) into[offset + i] += signal[i] * gain;
}

void FadeEnds(Signal& signal, double inSeconds, double outSeconds) {
    // Both fades are capped at the signal's length, so on a short sound they overlap and their
    // gains multiply.
    const size_t in = std::min(Samples(inSeconds), signal.size());
    const size_t out = std::min(Samples(outSeconds), signal.size());
    const auto ease = [](size_t i, size_t length) { return 0.5 - 0.5 * std::cos(Turn / 2 * i / length); };
    for (size_t i = 0; i < in; ++i) signal[i] *= ease(i, in);
    for (size_t i = 0; i < out; ++i) signal[signal.size() - 1 - i] *= ease(i, out);
}

void Wrap(Signal& signal, size_t length) {
    // With a length of 4, sample 9 is added to sample 1. A signal shorter than the length is
    // padded with silence by the resize.
    for (size_t i = length; i < signal.size(); ++i) signal[i % length] += signal[i];
    signal.resize(length);
}

void Drive(Signal& signal, double amount) {
    const float peak = Peak(signal);
    // Either zero would lead to a division by zero below.
    if (amount == 0 || peak == 0) return;
    for (float& sample : signal) sample = peak * std::tanh(sample / peak * amount) / std::tanh(amount);
}

// A state-variable filter with trapezoidal integrators, which stays stable however fast it is swept.
float Filter::operator()(float sample, double hertz) {
    // The tangent runs off to infinity at half the sample rate, so `hertz` has to stay below
    // 22050.
    const double gain = std::tan(Turn / 2 * hertz / Rate);
    const double high = (sample - (gain + damping) * bandState - lowState) / (1 + gain * (gain + damping));
    const double band = gain * high + bandState;
    const double low = gain * band + lowState;
    bandState = band + gain * high;
    lowState = low + gain * band;
    return kind == Kind::LowPass ? low : kind == Kind::HighPass ? high : band * damping;
}

}  // namespace bake
