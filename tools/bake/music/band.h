// Plays notes on the General MIDI sound bank, through FluidSynth.
#pragma once

#include <memory>

#include <fluidsynth.h>

#include "bake/music/score.h"
#include "bake/signal.h"

namespace bake {

class Band {
public:
    explicit Band(const std::vector<Track>& tracks);

    // A strength of 0 lets the key go.
    void Strike(int channel, int key, double strength);
    void PlayUntil(size_t sample);

    // Left and right.
    const std::vector<Signal>& Recording() const { return recording; }

private:
    std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> settings;
    std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> synth;
    std::vector<Signal> recording = std::vector<Signal>(2);
};

}  // namespace bake
