// What every form's rig is built with, and the builders of the forms besides the robot, one file for each
// family. A builder makes the rig hidden at the hero's start, with its own camera and its own touch
// controls, and returns the form's record; `AddForms` in `city_scene.cpp` hides all but the robot and hands
// the records to the form switcher.
//
//     Object& rig = AddFormRig("Panther");
//     Object& eye = AddFormCamera("PantherCamera");
//     Object& controls = AddFormControls(parts, "PantherControls");
//     return {.PlayerName = "Panther", .PlayerModel = rig, .PlayerCamera = eye, .PlayerControles = controls,
//             ...FinishRecord(parts, rig)};
#pragma once

#include <string>

#include "character/forms/players.h"
#include "platform/math/vector.h"

class GameManager;
class Object;
struct PlayScreens;

struct FormRigParts {
    const PlayScreens& screens;
    // None in the training yard, which has no quests to point at and no gun carousel.
    GameManager* manager = nullptr;
};

// The rig's root: tagged and layered as the player, at the hero's start, shown (the city hides it).
Object& AddFormRig(const std::string& name);
// A player camera of the city's reach, drawing all but the map, with the form's ear. Its follow component is
// the form's own.
Object& AddFormCamera(const std::string& name);
// The form's own touch controls, under the play screens' controls, where the switcher shows and hides them.
Object& AddFormControls(const FormRigParts& parts, const std::string& name);
// A phone's camera for a call, in the rig's space, looking from `from` at `at`; it films the rig alone.
Object& AddCallCamera(Object& rig, const char* name, Vec3 from, Vec3 at, float fieldOfView);

// The record's parts that every form shares: the form switcher's button, the crosshairs, and the phone's two
// cameras in front of the rig's `face` (rig space). Fill the rest and keep these.
void ShareFormParts(const FormRigParts& parts, Object& rig, Vec3 face, PlayersData& record);

// The builders, by family. The robot is the form that the city starts in.
PlayersData BuildRobotRig(const FormRigParts& parts);
PlayersData BuildCarRig(const FormRigParts& parts);
PlayersData BuildPickableCarRig(const FormRigParts& parts);
PlayersData BuildPickableCarATVRig(const FormRigParts& parts);
PlayersData BuildLirraRig(const FormRigParts& parts);
PlayersData BuildPantherRig(const FormRigParts& parts);
PlayersData BuildWolfRig(const FormRigParts& parts);
PlayersData BuildCrocodileRig(const FormRigParts& parts);
PlayersData BuildSnakeRig(const FormRigParts& parts);
PlayersData BuildEagleRig(const FormRigParts& parts);
PlayersData BuildDragonRig(const FormRigParts& parts);
PlayersData BuildHelicopterRig(const FormRigParts& parts);
PlayersData BuildFlyingRobotRig(const FormRigParts& parts);
PlayersData BuildBearWolfRig(const FormRigParts& parts);
PlayersData BuildScifiBikeRig(const FormRigParts& parts);
