// A storm's lightning: from its start, over and over, it waits `offMin` to `offMax` seconds, flashes
// `LightningBolt` at a fresh angle for `onMin` to `onMax` seconds, and starts a thunder. A thunder is one of
// the four sources at a random loudness; the quieter it is, the farther the strike and the later it is
// heard, up to 5.2 s after the flash.
#pragma once

#include "platform/scene/component.h"

class AudioSource;

namespace Zorvik {

class Lightning : public Component {
public:
    float offMin = 10;
    float offMax = 60;
    Ref<AudioSource> ThunderAudioA, ThunderAudioB, ThunderAudioC, ThunderAudioD;
    Ref<Object> LightningBolt;
    float onMin = 0.25f;
    float onMax = 2;
    // The last thunder's source, 1 to 4, its volume and its delay.
    int ThunderRND = 1;
    float ThunderVol = 0;
    float ThunderWait = 0;

    // Seconds from the flash to the thunder at `volume`: none at 7/9 and above.
    static float ThunderDelay(float volume);

private:
    void OnStart() override;

    Routine Storm();
    Routine Thunder();
};

}  // namespace Zorvik
