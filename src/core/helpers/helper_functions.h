// Small questions and chores that any rule may use; the shop does most.
#pragma once

#include <cstddef>
#include <string_view>

#include "platform/math/vector.h"

class Object;
class Widget;
enum class CurrentMode;

namespace HelperFunctionsKV {

// The city, and not the tutorial or the secret mode.
bool IsGamplaySceneLoaded();
CurrentMode GetCurrentMode();
bool isCareerMode();
// It is short of memory or of battery. A level that is not known is not low.
bool isLowEndDevice();

// Puts it on its parent, unturned.
void ResetLocationPosition(Object& object);
// Takes the target's place in the world, and the target's *local* rotation as a world rotation.
void SetPositionRotation(Object& moved, const Object& target);
// Takes the other's position on the screen, size, scale and pivot, and keeps its own anchors.
void MatchOther(Widget& rect, const Widget& other);

// Stored flags, which are never cleared.
bool IsWeaponEquipQuestComplete();
void SetWeaponEquipQuestComplete();
bool AdShownOnIntroScene();
void SetAdShownOnIntroScene();
bool CanShowAdOnGameplayStart();
void SetCanShowAdOnGameplayStart();

// These always give the same answer.
inline bool ObjectOnScreen(Vec3 /*point*/) { return false; }
inline bool IsFadeImageActive() { return false; }
inline std::nullptr_t GetAudioMixerByName(std::string_view /*name*/) { return nullptr; }

}  // namespace HelperFunctionsKV
