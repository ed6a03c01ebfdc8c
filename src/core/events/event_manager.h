// The hero's event bus: how its abilities, its inventory, the weapon displays and the tutorial hear of each
// other without knowing each other. A subscription outlasts scenes, and ends with its listener.
//
//     EventManager::onEquipWeaponEvent.Add(*this, &WeaponIcon::ShowWeapon);
#pragma once

#include "platform/base/event.h"

namespace Zorvik {

// A declaration is enough for the `Ref<Weapon>` below; a listener that looks inside the weapon has
// to include its header itself.
class Weapon;

// Listeners add themselves to the public events, and the `DoFire` and `Do` functions raise them,
// one event to each function. A function passes its argument straight on: it keeps no state and
// does not compare with the last value, so raising the same value twice reaches the event twice.
// Being `static inline`, each event is one object for the whole program, however many files
// include this header.
class EventManager {
public:
    EventManager() = delete;

    static inline Event<> clothChangeStartedEvent;
    static inline Event<bool> fireTorchChangedEvent;
    static inline Event<bool> onFlyChanged;
    // Separate from `onFlyChanged`: raising that with false does not raise this, so a listener
    // that needs both has to add itself to both.
    static inline Event<> endFlyingEvent;
    static inline Event<> onRodeSmahStart;
    static inline Event<> thuderAttackStarted;
    static inline Event<> runSmash;
    static inline Event<> sharkAttack;
    static inline Event<> tornadoAtack;
    static inline Event<> throwFireBallStarted;
    static inline Event<> superKickStarted;
    static inline Event<> WeatherEffectStarted;
    static inline Event<> RunMizzileAttackStarted;
    static inline Event<> AttrectionEffectStarted;
    static inline Event<> onJumpStarted;
    static inline Event<bool> onLazerAttackUpdated;
    static inline Event<bool> showHideWeaponEvent;
    static inline Event<bool> onTorandoChangeEvent;
    static inline Event<Ref<Weapon>> onEquipWeaponEvent;  // empty for bare fists
    static inline Event<> onPlayerDied;
    // Also apart from `onTorandoChangeEvent`, which carries the bool; neither raises the other.
    static inline Event<> endTornadoEvent;

    static void DoFireClothChangeStarted() { clothChangeStartedEvent.Raise(); }
    static void DoFireFireTorchChanged(bool active) { fireTorchChangedEvent.Raise(active); }
    static void DoFireOnFlyUpdated(bool flying) { onFlyChanged.Raise(flying); }
    static void DoFireEndFlying() { endFlyingEvent.Raise(); }
    static void DoFireRodeSmashStarted() { onRodeSmahStart.Raise(); }
    static void DoFireThunderAttackStarted() { thuderAttackStarted.Raise(); }
    static void DoFireRunSmash() { runSmash.Raise(); }
    static void DoFireSharkAttack() { sharkAttack.Raise(); }
    static void DoFireTornadoAttackStarted() { tornadoAtack.Raise(); }
    static void DoFireThrowFireBallStarted() { throwFireBallStarted.Raise(); }
    static void DoFireSuperKickStarted() { superKickStarted.Raise(); }
    static void DoWeatherEffectStarted() { WeatherEffectStarted.Raise(); }
    static void DoRunMizzileAttackStarted() { RunMizzileAttackStarted.Raise(); }
    static void DoRunAttrectionEffectStarted() { AttrectionEffectStarted.Raise(); }
    static void DoFireOnJumpStarted() { onJumpStarted.Raise(); }
    static void DoFireOnLazerAttackUpdated(bool attacking) { onLazerAttackUpdated.Raise(attacking); }
    static void DoFireShowHideWeapon(bool show) { showHideWeaponEvent.Raise(show); }
    // The spelling differs from that of the event, so search for both names when tracing who
    // raises it.
    static void DoFireOnTornadoValueChange(bool inTornado) { onTorandoChangeEvent.Raise(inTornado); }
    // An empty reference is passed on as it is, so a handler must test it before use.
    static void DoFireEquipWeapon(Ref<Weapon> weapon) { onEquipWeaponEvent.Raise(weapon); }
    static void DoFireEventPlayerDied() { onPlayerDied.Raise(); }
    static void DoFireEndTornado() { endTornadoEvent.Raise(); }
};

}  // namespace Zorvik
