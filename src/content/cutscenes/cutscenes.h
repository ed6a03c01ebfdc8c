// The story's cut scenes. Each builds its own set, actors, cameras, subtitles and voices where it is given,
// plays by itself when its object is shown, hides its cameras when done, and ends when its object goes. The
// quest records carry them with their lengths.
//
//     record.CutSceneContainer = {cutscenes::AgentBriefing(0, {page.spot, 90})};
//     record.cutSceneTime = cutscenes::BriefingSeconds;
#pragma once

#include "platform/math/vector.h"
#include "platform/scene/template.h"

namespace cutscenes {

// Where a set is built: its middle on the ground, and the way it faces, in degrees about y.
struct Stage {
    Vec3 origin;
    float yaw = 0;
};

// The agent briefs the hero on quest 0, 1 or 2, then the camera flies to the place.
inline constexpr float BriefingSeconds = 14;
Template AgentBriefing(int quest, Stage stage);

// The gang's boss, his two war robots and his henchmen plan their attack: the scene scripted in code.
inline constexpr float VillainsPlanSeconds = 56;
Template VillainsPlan(Stage stage);

// The first visit: the agent meets the hero in the street and hands over the coins.
inline constexpr float AgentGiftSeconds = 12;
Template AgentGift(Stage stage);

// After the second quest: the panther leaps down to the hero from the roof nearest to `near`, and the robot
// takes its form. The stage is where the robot stands, out in the street and facing that building.
inline constexpr float PantherUnlockSeconds = 13.5f;
Stage PantherStage(Vec3 near);
Template PantherUnlock(Vec3 near);

}  // namespace cutscenes
