/*
 * Fills in the values that turn the shared area attack into five separate ones. Each constructor
 * hands the base an input field, an animation state, a blast, the timing of effect and tutorial,
 * and a plain function that raises the started event. The base keeps its own copy and does all the
 * work from it. A row without `mostColliders` gets the default, which is no practical limit.
 */
#include "combat/specials/area/area_attacks.h"

#include "core/events/event_manager.h"

namespace Zorvik {

using Moment = AreaAttackAbility::TutorialMoment;
using Lock = AreaAttackAbility::TutorialButton;

// Effect and tutorial lock both wait for `CastDamage`, so a smash cancelled before its window
// shows no effect and leaves the button as it was.
RodeSmashAbility::RodeSmashAbility()
    : AreaAttackAbility({.input = &InputModel::rodeSmash,
                         .state = State,
                         .fade = .02f,
                         .radius = Radius,
                         .damage = Damage,
                         .effectAtStart = false,
                         .tutorialMoment = Moment::AtDamage,
                         .tutorialButton = Lock::SwitchOff,
                         .raiseStarted = &EventManager::DoFireRodeSmashStarted}) {}

// With `Keep`, the tutorial only hides its box, after the started event, and the button stays
// usable.
ThunderAttackAbility::ThunderAttackAbility()
    : AreaAttackAbility({.input = &InputModel::thunderAttack,
                         .state = State,
                         .fade = .02f,
                         .radius = Radius,
                         .damage = Damage,
                         .effectAtStart = true,
                         .tutorialMoment = Moment::AfterEvent,
                         .tutorialButton = Lock::Keep,
                         .raiseStarted = &EventManager::DoFireThunderAttackStarted}) {}

// The fade is five times as long as the other rows' 0.02.
SharkAttackAbility::SharkAttackAbility()
    : AreaAttackAbility({.input = &InputModel::sharkAttack,
                         .state = State,
                         .fade = .1f,
                         .radius = Radius,
                         .damage = Damage,
                         .effectAtStart = true,
                         .tutorialMoment = Moment::AfterEvent,
                         .tutorialButton = Lock::Lock,
                         .raiseStarted = &EventManager::DoFireSharkAttack}) {}

// The one row with a cap: if the sphere finds 14 colliders, 10 are looked at, and if 4 of those
// take no damage, at most 6 blows land.
TornadoAttackAbility::TornadoAttackAbility()
    : AreaAttackAbility({.input = &InputModel::tornadoAttack,
                         .state = State,
                         .fade = .02f,
                         .radius = Radius,
                         .damage = Damage,
                         .mostColliders = MostColliders,
                         .effectAtStart = true,
                         .tutorialMoment = Moment::AfterEvent,
                         .tutorialButton = Lock::Lock,
                         .raiseStarted = &EventManager::DoFireTornadoAttackStarted}) {}

// Here the tutorial box is gone and the button locked before listeners hear of the start, while
// the effect waits for the blow.
RunAttckAbility::RunAttckAbility()
    : AreaAttackAbility({.input = &InputModel::runAttack,
                         .state = State,
                         .fade = .02f,
                         .radius = Radius,
                         .damage = Damage,
                         .effectAtStart = false,
                         .tutorialMoment = Moment::BeforeEvent,
                         .tutorialButton = Lock::Lock,
                         .raiseStarted = &EventManager::DoFireRunSmash}) {}

}  // namespace Zorvik
