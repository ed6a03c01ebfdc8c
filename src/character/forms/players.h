// The hero's forms, and what each form's rig hands the rest of the game. The active one is how every enemy,
// spawner, camera and map finds the player:
//
//     const PlayersData& hero = TransformationAnimationManager::Active();
//     Vec3 there = hero.PlayerModel->Position();
#pragma once

#include <array>
#include <string>

#include "platform/base/ref.h"

class Object;

enum class Players {
    Robot = 0,
    Car = 1,
    Lirra = 2,
    Crocodile = 3,
    Panther = 4,
    Eagel = 5,
    Dragon = 6,
    PickableCar = 7,
    PickableCarATV = 8,
    Helicopter = 9,
    Wolf = 10,
    Snake = 11,
    FlyingRobot = 12,
    BearWolf = 13,
    ScifiBike = 14,
};
inline constexpr int FormCount = 15;

// One form's rig. Content fills it; a form that the scene lacks has no `PlayerModel`.
struct PlayersData {
    // Ends the analytics event "TransformTo...".
    std::string PlayerName;
    // The rig root, moved, turned, shown and hidden.
    Ref<Object> PlayerModel;
    Ref<Object> PlayerCamera;
    // For the phone-call screen.
    Ref<Object> Player_FrontCamera;
    Ref<Object> Player_RenderCamera;
    Ref<Object> PlayerControles;
    // The heads-up button that opens the choice of forms while this one is active.
    Ref<Object> Transformation_btn;
    // Leaving this form plays a transition; otherwise the change is immediate.
    bool isPlayTransformation = false;
    // The generic animation of this form being left, and of it being entered, with their seconds.
    Ref<Object> PlayerFarwardAnimation;
    float AnimationFarwardTime = 1.2f;
    Ref<Object> PlayerReverseAnimation;
    float AnimationReverseTime = 1.2f;
    // The scan before a parked vehicle is taken over.
    Ref<Object> ScanObject;
    float ScanTime = 0;
    // This form's crosshairs for the aim assist; `lockedCrossHair` carries the image that is tinted.
    Ref<Object> normalCrossHair;
    Ref<Object> lockedCrossHair;
    // Dedicated transitions out of this form, and their seconds.
    Ref<Object> ToRobot, ToCar, ToEagle, ToHoverBike, ToMotorBike, ToPanther, ToSnake, ToFlyingRobot,
        ToBearWolf, ToScifiBike;
    float ToRobot_T = 0, ToCar_T = 0, ToEagle_T = 0, ToHoverBike_T = 0, ToMotorBike_T = 0, ToPanther_T = 0,
          ToSnake_T = 0, ToFlyingRobor_T = 0, ToBearWolf_T = 0, ToScifiBike_T = 0;
};

using FormRecords = std::array<PlayersData, FormCount>;
