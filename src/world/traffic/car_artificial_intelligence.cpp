/*
 * Decides every frame whether the car must be held, and touches the controller and the wheels only
 * when that changes. `Stop` remembers the present state, so `Hold` runs once as a stop begins and
 * `Release` once as it ends.
 */
#include "world/traffic/car_artificial_intelligence.h"

#include "character/forms/transformation_animation_manager.h"
#include "core/audio/sound_manager.h"
#include "core/tags.h"
#include "gameplay/manager/game_manager.h"
#include "platform/math/random.h"
#include "platform/physics/collider.h"
#include "platform/scene/object.h"
#include "world/traffic/traffic_car_wheel_rotator.h"
#include "world/waypoints/character_navigation_controller.h"

void CarArtificialIntelligence::OnCreate() {
    // `Hold` and `Release` use the controller without a check, so one has to be found here; the
    // wheel rotator may be missing.
    Controller = Self().GetInParents<CharacterNavigationController>();
    WheelController = Self().GetInParents<TrafficCarWheelRotator>();
}

// A random start, so that cars stopping together need not all honk at the same stop.
void CarArtificialIntelligence::OnStart() { Randomizer = Random::Source().Range(0, 2); }

void CarArtificialIntelligence::TurnOffRadar() {
    Stop = false;
    OtherCarDetected = false;
    IsWrecked = true;
}

void CarArtificialIntelligence::OnUpdate() {
    if (GameManager::Instance && TransformationAnimationManager::Instance) {
        if (const Ref<Object>& player = TransformationAnimationManager::Active().PlayerModel) {
            // The `::` is needed because the field `Distance` hides the function of that name.
            // With no model this frame, the last value stays in use.
            Distance = ::Distance(Position(), player->Position());
        }
    }
    const bool nearPlayer = Distance < StoppingDistance;
    if (nearPlayer || OtherCarDetected) {
        if (!Stop) Hold(nearPlayer);
    } else if (Stop) {
        Release();
    }
}

// The honk comes once, as the stop begins.
void CarArtificialIntelligence::Hold(bool forThePlayer) {
    Controller->Brakes();
    if (WheelController) WheelController->ToggleWheelPower(false);
    Controller->HurdleAhead = true;
    Stop = true;
    // A stop for another car ends here: no honk, no brake lights, and the turn to honk is kept for
    // the next stop for the player.
    if (!forThePlayer) return;
    // From 0, stops for the player go honk, quiet, honk; the turn passes even when there is no
    // sound manager.
    if (Randomizer == 0) {
        if (SoundManager::Instance) SoundManager::Instance->PlayCarHornSound();
        Randomizer = 1;
    } else {
        Randomizer = 0;
    }
    if (BrakeLights) BrakeLights->Show();
}

// A car whose power a hit cut keeps its wheels still.
void CarArtificialIntelligence::Release() {
    Controller->HurdleAhead = false;
    if (BrakeLights) BrakeLights->Hide();
    if (WheelController && Controller->EngineRunning) WheelController->ToggleWheelPower(true);
    Stop = false;
}

void CarArtificialIntelligence::OnTriggerStay(Collider& other) {
    // The sensor itself must carry the first tag and the other collider's owner the second;
    // anything else in the trigger leaves the sensor on.
    if (IsWrecked && HasTag(tags::CarAI) && other.Owner().HasTag(tags::TrafficCar)) Self().Hide();
}
