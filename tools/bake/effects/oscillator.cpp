#include "bake/effects/oscillator.h"

#include <cmath>

namespace bake {
namespace {

// -1..1. The standard's distributions may differ between libraries; its engines may not.
double Draw(std::mt19937& chance) { return 2.0 * chance() / std::mt19937::max() - 1; }

// Its jump is rounded over two samples, or the overtones too high to store would fold back as whistles.
double Saw(double phase, double step) {
    phase -= std::floor(phase);
    const double sharp = 2 * phase - 1;
    if (phase < step) return sharp + std::pow(1 - phase / step, 2);
    if (phase > 1 - step) return sharp - std::pow(1 - (1 - phase) / step, 2);
    return sharp;
}

}  // namespace

Signal Oscillate(Wave wave, const std::vector<double>& phases, std::mt19937& chance) {
    // Used round and round, so that a loop's noise ends where it began.
    std::vector<double> levels(wave == Wave::Noise ? std::max(1l, std::lround(phases.back())) : 0);
    for (double& level : levels) level = Draw(chance);
    const auto levelAt = [&](double phase) { return levels[std::lround(std::abs(phase)) % levels.size()]; };

    Signal signal(phases.size() - 1);
    for (size_t i = 0; i < signal.size(); ++i) {
        const double phase = phases[i];
        const double whole = std::floor(phase);
        const double step = std::abs(phases[i + 1] - phase);
        switch (wave) {
            case Wave::Sine: signal[i] = std::sin(Turn * phase); break;
            case Wave::Triangle: signal[i] = std::asin(std::sin(Turn * phase)) * 4 / Turn; break;
            case Wave::Saw: signal[i] = Saw(phase + 0.5, step); break;
            case Wave::Square: signal[i] = Saw(phase + 0.5, step) - Saw(phase, step); break;
            case Wave::Noise: signal[i] = std::lerp(levelAt(whole), levelAt(whole + 1), phase - whole); break;
            case Wave::Crackle: signal[i] = std::abs(Draw(chance)) < step ? Draw(chance) : 0; break;
        }
    }
    return signal;
}

}  // namespace bake
