/*
 * Spawns a template at the launcher's own pose each time `Shoot` is called and the rate allows it.
 */
#include "platform/kits/launcher/launcher.h"

#include "platform/audio/audio.h"
#include "platform/base/time.h"
#include "platform/math/random.h"
#include "platform/math/rotation.h"
#include "platform/scene/object.h"
#include "platform/scene/spawn.h"

bool Launcher::Shoot() {
    if (!Shot || ShotsPerSecond <= 0 || !Self().IsActive()) return false;
    // At 5 shots a second the next may come 0.2 seconds after the last; a refused call leaves the
    // clock and count alone.
    if (!Time::Reached(lastShot + 1.0 / ShotsPerSecond)) return false;
    lastShot = Time::Now();
    ++shots;
    Quat aim = Self().Rotation();
    if (Spread > 0) aim = aim * Euler(Random::Range(-Spread, Spread), Random::Range(-Spread, Spread), 0);
    Spawn(Shot, Self().Position(), aim);
    if (Sound) Audio::PlayAt(Sound, Self().Position());
    return true;
}
