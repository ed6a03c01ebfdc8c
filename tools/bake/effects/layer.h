// One line of an effect's recipe: a wave, shaped by sweeps, filters and an envelope.
#pragma once

#include "bake/effects/oscillator.h"
#include "bake/effects/sweep.h"

namespace bake {

class EffectLayer {
public:
    // `loop` is the length of the effect's loop in seconds, or 0.
    EffectLayer(Line& line, double loop);

    void AddTo(Signal& mix, std::mt19937& chance) const;

private:
    std::optional<Sweep> TakeSweep(Line& line, const std::string& key, Sweep::Unit unit) const;
    // The nearest rate that fits a whole number of times into the loop, if it has to.
    double Fitted(double hertz) const;
    std::vector<double> Phases(double transpose) const;
    double Envelope(double seconds) const;
    Signal Render(double transpose, std::mt19937& chance) const;

    Wave wave;
    double start;
    double length;
    bool drones = false;  // sounds all through a loop, with no ends
    double attack = 0;
    double decay = 0;
    double drive = 0;
    double resonance = 0;
    double fmRatio = 0;
    std::optional<Sweep> pitch;
    std::optional<Sweep> gain;
    std::optional<Sweep> fmDepth;
    std::vector<std::pair<Filter::Kind, Sweep>> filters;
    std::vector<double> vibrato;  // rate, semitones
    std::vector<double> tremolo;  // rate, depth
    std::vector<double> repeat;   // count, interval, semitones, gain
};

}  // namespace bake
