// Names that any rule may share: scenes, a tag and the hero's animator parameters.
#pragma once

#include "core/loading/game_scene.h"
#include "core/tags.h"
#include "platform/base/name_id.h"

namespace KVConstants {

inline constexpr float NodesMaxDistance = 50;

inline constexpr const char* INTRO_SCENE_NAME = scene_names::Cutscene;
inline constexpr const char* GAMEPLAY_SCENE_NAME = scene_names::GamePlayMain;
// No scene answers to this; the tutorial is `scene_names::TutorialScene`.
inline constexpr const char* TUTORIAL_SCENE_NAME = "TutorialScene edited";
inline constexpr const char* PLAYER_TAG = tags::Player;

// Nothing is stored under these: the saved game's keys are in `core/settings/keys.h`.
inline constexpr const char* CURRENT_QUEST_INDEX = "CurrentQuestIndex";
inline constexpr const char* CURRENT_CHAPTER_INDEX = "CurrentChapterIndex";
inline constexpr const char* ALL_QUESTS_COMPLETE = "AllQuestsComplete";
inline constexpr const char* UNLOCKED_CHAPTERS_COUNT = "UNLOCKED_CHAPTERS_COUNT";
inline constexpr const char* COMPLETE_QUEST_COUNT = "COMPLETE_QUEST_COUNT";
inline constexpr const char* CHAPTERS_DATA_JSON = "CHAPTERS_DATA";
inline constexpr const char* TUTORIAL_DONE = "TUTORIAL_DONE";
inline constexpr const char* INTROCUTSCENE_SHOWN = "INTROCUTSCENE_SHOWN";

// Moving
inline constexpr NameId isSprinting = "isSprinting";
inline constexpr NameId ForwardClimbing = "ForwardClimbing";
inline constexpr NameId StrafeDir = "StrafeDir";
inline constexpr NameId isClimbingEnd = "isClimbingEnd";
inline constexpr NameId isDropPressed = "Drop";
inline constexpr NameId AdditionalRopeFly = "AdditionalRopeFly";
inline constexpr NameId playAdditionalFlyAnimations = "PlayAdditional";
inline constexpr NameId inputVertical = "InputVertical";
inline constexpr NameId landAfterGlide = "LandAfterGlide";
inline constexpr NameId RopeFlying = "RopeFlying";

// Posing in the shop
inline constexpr NameId SHOP_MELEE_ANIMATION = "Melee";
inline constexpr NameId SHOP_PISTOL_ANIMATION = "Pistol";
inline constexpr NameId SHOP_RIFLE_ANIMATION = "Rifle";
inline constexpr NameId SHOP_FACE_ANIMATION = "FaceProps";
inline constexpr NameId SHOP_SKIN_ANIMATION = "Skin";
inline constexpr NameId RIFLE_EQUIPPED = "RifleEquipped";

}  // namespace KVConstants
