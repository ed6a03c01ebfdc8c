// One channel of sound while it is worked on, and the basic things to do to it.
#pragma once

#include <cstddef>
#include <numbers>
#include <vector>

namespace bake {

using std::size_t;

inline constexpr int Rate = 44100;
inline constexpr double Turn = 2 * std::numbers::pi;

using Signal = std::vector<float>;

constexpr size_t Samples(double seconds) { return static_cast<size_t>(seconds * Rate + 0.5); }
constexpr double Seconds(size_t samples) { return static_cast<double>(samples) / Rate; }

float Peak(const Signal& signal);
void Scale(Signal& signal, double gain);
// `into` grows as needed.
void MixInto(Signal& into, const Signal& signal, size_t offset, double gain = 1);
// Brings the two ends to zero, so that neither clicks.
void FadeEnds(Signal& signal, double inSeconds, double outSeconds);
// Makes a loop of `length`: whatever rings on beyond it is heard over the start.
void Wrap(Signal& signal, size_t length);
// Rounds off the peaks: 1 is warm, 10 is a fuzz. Leaves the peak level as it was.
void Drive(Signal& signal, double amount);

// A resonant filter whose frequency may move from sample to sample.
class Filter {
public:
    enum class Kind { LowPass, HighPass, BandPass };
    // No peak at the corner.
    static constexpr double Level = 0.707;

    explicit Filter(Kind kind, double resonance = Level) : kind(kind), damping(1 / resonance) {}

    float operator()(float sample, double hertz);

private:
    Kind kind;
    double damping;
    double bandState = 0;
    double lowState = 0;
};

// Filters all of `signal`; `hertz` gives the frequency at each second. A loop goes round once beforehand, so
// that the filter meets its start in the state in which it leaves its end.
template <class Frequency>
void Apply(Filter filter, Signal& signal, bool loop, const Frequency& hertz) {
    for (size_t i = 0; loop && i < signal.size(); ++i) filter(signal[i], hertz(Seconds(i)));
    for (size_t i = 0; i < signal.size(); ++i) signal[i] = filter(signal[i], hertz(Seconds(i)));
}

}  // namespace bake
