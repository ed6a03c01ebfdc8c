/*
 * Takes pictures of effects for a person to look at; it checks nothing. Each table row says what
 * to add, when to take it and how to frame it, and the loop aims the camera, adds the object,
 * starts it if asked, waits and saves. The storm needs its own sky and bolt, so it follows the
 * loop.
 */
#include "content/effects/specials/fire.h"
#include "content/effects/specials/missile.h"
#include "content/effects/specials/tornado.h"
#include "content/effects/specials/weather.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/atmosphere.h"
#include "platform/render/effects/particle_system.h"
#include "support/sheets.h"

namespace {

class ElementSheets : public SheetTest {
protected:
    ElementSheets() : SheetTest("ELEMENT_SHEETS", "element-sheets") {}
};

TEST_F(ElementSheets, DISABLED_OfEachElementAtItsHeight) {
    const struct {
        const char* name;
        Template effect;
        float at;    // seconds after it is shown
        float size;  // how far to stand back
        float lift;  // of the object off the ground
        bool play;   // a rule would play it
    } all[] = {
        {"burning-hand", effects::BurningHand, .6f, 1.5f, 1, true},
        {"flame-cone", effects::FlameCone, 1, 8, 1.3f, true},
        {"fire-ball", effects::ThrownFireBall, .4f, 3, 1, false},
        {"fire-burst", effects::FireBurst, .12f, 5, 1, false},
        {"tornado", effects::Tornado(0, 1), 1.5f, 16, 0, false},
        {"missile-portal", effects::MissilePortal, .8f, 8, 2, false},
        {"missile-blast", effects::MissileLaunchBlast, .15f, 8, 0, false},
        {"missile-rain", effects::MissileRain(0), .9f, 30, 2.6f, false},
        {"storm-clouds", effects::StormClouds, 3, 30, 0, false},
    };
    for (const auto& [name, effect, at, size, lift, play] : all) {
        // Camera and target both rise with the lift: flame-cone, size 8 and lift 1.3, is seen from
        // {8, 5.3, 8} looking at {0, 2.1, 0}.
        Look({size, .5f * size + lift, size}, {0, lift + .1f * size, 0}, 35);
        Object& object = AddObject(name, effect).SetPosition({0, lift, 0});
        object.SetLocalEuler({0, -45, 0});
        if (const Ref<Rigidbody> body = object.Get<Rigidbody>()) body->SetVelocity(object.Forward() * 6.f);
        // The component is used unchecked, so a row may say true only for an effect that has a
        // ParticleSystem on the object itself.
        if (play) object.Get<ParticleSystem>()->Play();
        Wait(1s * at);
        Save(name);
    }
    // The storm at night, from the hero's camera, with its bolt out.
    Look({0, 3, -14}, {0, 6, 0}, 60);
    Atmosphere::Current().Sky = effects::StormNight();
    Object& storm = AddObject("Storm", effects::LightningStorm(0)).SetPosition({0, 20, 0});
    // The bolt is shown by hand, so the picture does not depend on when the storm would strike.
    storm.Find("LightningBolt")->SetLocalEuler({0, 90, 0}).Show();
    Step(3);
    Save("storm-night");
}

}  // namespace
