/*
 * Feeds key strikes to a synthesiser and renders its sound piece by piece; a strike sounds from
 * where the recording ends at that moment, so strikes must come in order of time.
 */
#include "bake/music/band.h"

#include <cmath>

namespace bake {
namespace {

enum Controller { Volume = 7, Pan = 10, Reverb = 91, Chorus = 93 };

int MidiValue(double share) { return static_cast<int>(std::lround(share * 127)); }

}  // namespace

Band::Band(const std::vector<Track>& tracks)
    : settings(new_fluid_settings(), delete_fluid_settings), synth(nullptr, delete_fluid_synth) {
    fluid_settings_setnum(settings.get(), "synth.sample-rate", Rate);
    fluid_settings_setint(settings.get(), "synth.lock-memory", 0);
    fluid_settings_setnum(settings.get(), "synth.reverb.room-size", 0.55);
    fluid_settings_setnum(settings.get(), "synth.reverb.damp", 0.4);
    // The synthesiser is made from these settings, so the sample rate must be set before this.
    synth.reset(new_fluid_synth(settings.get()));
    if (!synth || fluid_synth_sfload(synth.get(), SOUND_BANK, true) == FLUID_FAILED) {
        throw std::runtime_error("cannot load " SOUND_BANK);
    }
    // Instruments are looked up in the sound bank, hence after loading it.
    for (const Track& track : tracks) {
        fluid_synth_program_change(synth.get(), track.channel, track.instrument);
        fluid_synth_cc(synth.get(), track.channel, Volume, MidiValue(track.volume));
        // Moves -1..1 to 0..1: a pan of 0 gives 63.5, rounded to 64, the MIDI centre.
        fluid_synth_cc(synth.get(), track.channel, Pan, MidiValue((track.pan + 1) / 2));
        fluid_synth_cc(synth.get(), track.channel, Reverb, MidiValue(track.reverb));
        fluid_synth_cc(synth.get(), track.channel, Chorus, MidiValue(track.chorus));
    }
}

void Band::Strike(int channel, int key, double strength) {
    fluid_synth_noteon(synth.get(), channel, key, MidiValue(strength));
}

void Band::PlayUntil(size_t sample) {
    const size_t done = recording.front().size();
    // Strikes at the same sample have nothing rendered between them.
    if (sample <= done) return;
    // Resizing may move the samples, so the pointers below are taken afterwards.
    for (Signal& side : recording) side.resize(sample);
    fluid_synth_write_float(synth.get(), static_cast<int>(sample - done), &recording[0][done], 0, 1,
                            &recording[1][done], 0, 1);
}

}  // namespace bake
