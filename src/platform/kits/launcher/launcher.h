// A weapon that fires what a template makes: the car's machine guns and missiles, the flyers' shots. Each
// shot is spawned at the launcher, facing along it, and carries on by its own components; what it does on
// arrival is the game's business.
//
//     auto& guns = muzzle.Add<Launcher>();
//     guns.Shot = effects::Tracer;       // moves and hurts by itself
//     guns.ShotsPerSecond = 10;
//     if (Controls::IsHeld("MachineGunFire")) guns.Shoot();
#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/scene/component.h"
#include "platform/scene/template.h"

class Launcher : public Component {
public:
    Template Shot;
    // A call to `Shoot` sooner than this allows does nothing.
    float ShotsPerSecond = 5;
    // Degrees of random spread about the launcher's forward.
    float Spread = 0;
    // Heard at each shot, when set.
    AudioClip Sound;

    // Fires when the rate allows; true when it did.
    bool Shoot();
    int Shots() const { return shots; }

private:
    double lastShot = -1e9;
    int shots = 0;
};
