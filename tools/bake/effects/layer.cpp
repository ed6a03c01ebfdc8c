/*
 * Synthesises one layer of a sound effect from a recipe line and mixes it into the effect. The
 * constructor takes the options off the line and checks them; AddTo then renders the layer once
 * per repeat, going from phases to waveform, filters, drive and envelope. A layer without a length
 * or decay drones through its whole loop, and its frequencies are nudged so that it ends just
 * where it began.
 */
#include "bake/effects/layer.h"

#include <cmath>

namespace bake {
namespace {

constexpr double LongestSeconds = 30;
constexpr double ReleaseSeconds = 0.006;
// What is left of a layer when its decay time has passed: 40 dB down.
constexpr double DecayedTo = 0.01;

const std::map<std::string, Wave> Waves{{"sine", Wave::Sine},   {"triangle", Wave::Triangle},
                                        {"saw", Wave::Saw},     {"square", Wave::Square},
                                        {"noise", Wave::Noise}, {"crackle", Wave::Crackle}};

const std::map<std::string, Filter::Kind> FilterKinds{{"lowpass", Filter::Kind::LowPass},
                                                      {"highpass", Filter::Kind::HighPass},
                                                      {"bandpass", Filter::Kind::BandPass}};

double Interval(double semitones) { return std::exp2(semitones / 12); }

}  // namespace

// The order matters: the sweeps span the layer's length and are checked against `drones`, so both
// must be settled before the first TakeSweep.
EffectLayer::EffectLayer(Line& line, double loop)
    : wave(line.Choose(Waves, line.Keyword(), "wave")),
      start(line.TakeNumber("start", 0, {0, LongestSeconds})),
      length(line.TakeNumber("length", 0, {0.001, LongestSeconds})) {
    attack = line.TakeNumber("attack", 0.001, {0, LongestSeconds});
    decay = line.TakeNumber("decay", 0, {0.001, LongestSeconds});
    // An attack of 0.01 and a decay of 0.5 make a layer of 0.51 seconds.
    if (length == 0 && decay > 0) length = attack + decay;
    drones = length == 0;
    if (drones && loop == 0) line.Fail("a layer needs a length or a decay, unless its effect loops");
    if (drones) length = loop;

    pitch = TakeSweep(line, "pitch", Sweep::Unit::Hertz);
    if (!pitch && wave != Wave::Noise) line.Fail("\"{}\" needs a pitch", line.Keyword());
    gain = TakeSweep(line, "gain", Sweep::Unit::Amount);
    fmDepth = TakeSweep(line, "fm", Sweep::Unit::Amount);
    fmRatio = line.TakeNumber("ratio", 1, {0.01, 50});
    // The map is sorted by key, so the filters run as bandpass, highpass, lowpass, whatever their
    // order on the line.
    for (const auto& [key, kind] : FilterKinds) {
        if (auto hertz = TakeSweep(line, key, Sweep::Unit::Hertz)) filters.emplace_back(kind, *hertz);
    }
    resonance = line.TakeNumber("q", Filter::Level, {0.3, 50});
    drive = line.TakeNumber("drive", 0, {0, 50});
    vibrato = line.TakeNumbers("vibrato", {{0.1, 500}, {0, 24}});
    tremolo = line.TakeNumbers("tremolo", {{0.1, 500}, {0, 1}});
    // Count, seconds between starts, semitones per step and gain per step.
    repeat = line.TakeNumbers("repeat", {{1, 100}, {0, LongestSeconds}, {-24, 24}, {0, 2}});
    if (repeat.empty()) repeat = {1, 0, 0, 1};
}

void EffectLayer::AddTo(Signal& mix, std::mt19937& chance) const {
    for (int i = 0; i < repeat[0]; ++i) {
        // With a repeat of 3, 0.1, 12 and 0.5, the copies start 0, 0.1 and 0.2 seconds in, at 1, 2
        // and 4 times the pitch and at gains 1, 0.5 and 0.25. Each is rendered afresh and draws on
        // `chance` again.
        MixInto(mix, Render(Interval(i * repeat[2]), chance), Samples(start + i * repeat[1]),
                std::pow(repeat[3], i));
    }
}

std::optional<Sweep> EffectLayer::TakeSweep(Line& line, const std::string& key, Sweep::Unit unit) const {
    auto sweep = Sweep::Take(line, key, unit, length);
    if (drones && sweep && !sweep->EndsAsItBegins())
        line.Fail("in a loop, \"{}\" must end as it begins", key);
    return sweep;
}

double EffectLayer::Fitted(double hertz) const {
    return drones ? std::max(1.0, std::round(hertz * length)) / length : hertz;
}

std::vector<double> EffectLayer::Phases(double transpose) const {
    std::vector<double> phases{0};
    for (size_t i = 0; i < Samples(length); ++i) {
        // Phases count in cycles. Noise without a pitch advances one whole cycle per sample, which
        // is also the cap for every other wave.
        double hertz = pitch ? (*pitch)(Seconds(i)) * transpose : Rate;
        if (!vibrato.empty())
            hertz *= Interval(vibrato[1] * std::sin(Turn * Fitted(vibrato[0]) * Seconds(i)));
        phases.push_back(phases.back() + std::min(hertz / Rate, 1.0));
    }

    const double meanHertz = phases.back() / length;
    // A sweep or vibrato has no single frequency to fit, so the whole curve is stretched until its
    // mean makes whole cycles. The modulator is fitted on its own, since its ratio need not be
    // whole. Outside a loop this changes nothing.
    const double carrier = Fitted(meanHertz) / meanHertz;
    const double modulator = Fitted(meanHertz * fmRatio) / meanHertz;
    for (size_t i = 0; i < phases.size(); ++i) {
        const double bend = fmDepth ? (*fmDepth)(Seconds(i)) * std::sin(Turn * phases[i] * modulator) : 0;
        phases[i] = phases[i] * carrier + bend / Turn;
    }
    return phases;
}

double EffectLayer::Envelope(double seconds) const {
    double level = gain ? (*gain)(seconds) : 1;
    // The decay takes up the end of the layer, so a longer length holds the full level first.
    const double decaying = seconds - std::max(attack, length - decay);
    if (decay > 0 && decaying > 0) level *= std::pow(DecayedTo, decaying / decay);
    if (!tremolo.empty())
        level *= 1 - tremolo[1] * (0.5 - 0.5 * std::cos(Turn * Fitted(tremolo[0]) * seconds));
    return level;
}

Signal EffectLayer::Render(double transpose, std::mt19937& chance) const {
    Signal signal = Oscillate(wave, Phases(transpose), chance);
    for (const auto& [kind, hertz] : filters) Apply(Filter(kind, resonance), signal, drones, hertz);
    Drive(signal, drive);
    // However much the filters took, `gain` alone balances the layers.
    if (const float peak = Peak(signal); peak > 0) Scale(signal, 1 / peak);
    // Follows the scaling to a peak of 1, which would otherwise undo the gain.
    for (size_t i = 0; i < signal.size(); ++i) signal[i] *= Envelope(Seconds(i));
    // A drone is not faded, as that would leave a dip at the seam. For very short layers the
    // release takes at most half the length.
    if (!drones) FadeEnds(signal, attack, std::min(ReleaseSeconds, length / 2));
    return signal;
}

}  // namespace bake
