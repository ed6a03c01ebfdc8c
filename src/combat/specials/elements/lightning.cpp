/*
 * Runs two routines: Storm loops over the dark wait and the flash, and starts a Thunder for each
 * flash. Thunder draws its source and loudness, waits out the delay and plays.
 */
#include "combat/specials/elements/lightning.h"

#include "platform/audio/audio_source.h"
#include "platform/math/random.h"
#include "platform/math/rotation.h"
#include "platform/scene/object.h"

namespace Zorvik {

namespace {

constexpr float QuietestThunder = 0.2f;
constexpr float LoudestThunder = 1;
// The thunder's delay falls from these seconds by this much for each unit of loudness.
constexpr float FarthestDelay = 7;
constexpr float DelayPerVolume = 9;

}  // namespace

// A volume of 0.5 gives 7 - 4.5 = 2.5 s; a volume of 1 gives -2, which Thunder takes as no wait.
float Lightning::ThunderDelay(float volume) { return FarthestDelay - DelayPerVolume * volume; }

void Lightning::OnStart() { StartRoutine(Storm()); }

Routine Lightning::Storm() {
    for (;;) {
        co_await Seconds(Random::Range(offMin, offMax));
        if (LightningBolt) {
            LightningBolt->Show();
            const int degrees = Random::Range(1, 360);
            // The turn is added to the bolt's present rotation, so the angles build up from flash
            // to flash.
            LightningBolt->SetRotation(LightningBolt->Rotation() *
                                       AngleAxis(static_cast<float>(degrees), axis::Up));
        }
        // Thunder runs on its own because its delay can outlast the flash; waiting for it here
        // would keep the bolt lit.
        StartRoutine(Thunder());
        co_await Seconds(Random::Range(onMin, onMax));
        if (LightningBolt) LightningBolt->Hide();
    }
}

Routine Lightning::Thunder() {
    ThunderRND = Random::Range(1, 5);
    ThunderVol = Random::Range(QuietestThunder, LoudestThunder);
    ThunderWait = ThunderDelay(ThunderVol);
    if (ThunderWait > 0) co_await Seconds(ThunderWait);
    const Ref<AudioSource> sources[] = {ThunderAudioA, ThunderAudioB, ThunderAudioC, ThunderAudioD};
    // ThunderRND counts from 1 and the array from 0.
    if (const Ref<AudioSource>& source = sources[ThunderRND - 1]) {
        source->Volume = ThunderVol;
        source->Play();
    }
}

}  // namespace Zorvik
