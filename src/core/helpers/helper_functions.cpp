/*
 * Answers questions about the scene, the mode and the device, poses objects and widgets, and
 * stores a few flags. Nothing is cached, so each answer holds for the moment of the call. The
 * flags share `IsSet` and `Set`, which keep them as the number 1.
 */
#include "core/helpers/helper_functions.h"

#include "core/flow/global_game_manager.h"
#include "core/helpers/constants.h"
#include "core/quality/device_memory.h"
#include "core/settings/keys.h"
#include "platform/device/device.h"
#include "platform/scene/scenes.h"
#include "platform/storage/settings.h"
#include "platform/ui/widget.h"

namespace HelperFunctionsKV {
namespace {

constexpr float LowBattery = 0.3f;

bool IsSet(const char* key) { return Settings::GetInt(key) == 1; }
void Set(const char* key) { Settings::SetInt(key, 1); }

}  // namespace

bool IsGamplaySceneLoaded() { return Scenes::CurrentName() == KVConstants::GAMEPLAY_SCENE_NAME; }

// `Instance` is not tested, so the manager must exist before this or `isCareerMode` is called.
CurrentMode GetCurrentMode() { return GlobalGameManager::Instance->GetCurrentMode(); }

bool isCareerMode() { return GetCurrentMode() == CurrentMode::CAREER; }

bool isLowEndDevice() {
    const std::optional<float> battery = Device::Info().batteryLevel;
    // The limit itself counts as low: 0.3 does, 0.31 does not.
    return device_memory::IsShortOfSystemMemory() || (battery && *battery <= LowBattery);
}

void ResetLocationPosition(Object& object) { object.SetLocalPose({}); }

void SetPositionRotation(Object& moved, const Object& target) {
    // A target with no turn of its own, on a parent turned by 90 degrees, leaves `moved` unturned
    // in the world.
    moved.SetWorldPose({target.Position(), target.LocalRotation()});
}

void MatchOther(Widget& rect, const Widget& other) {
    rect.Self().SetLocalScale(other.Self().LocalScale());
    // The position comes last, so that the new size and pivot cannot shift the widget away from
    // it.
    rect.SetSizeKeepingAnchors(other.Size())
        .SetPivot(other.Pivot())
        .SetScreenPosition(other.ScreenPosition());
}

bool IsWeaponEquipQuestComplete() { return IsSet(keys::IsWeaponEquipQuestComplete); }
void SetWeaponEquipQuestComplete() { Set(keys::IsWeaponEquipQuestComplete); }

bool AdShownOnIntroScene() { return IsSet(keys::AdShownOnIntroScene); }
void SetAdShownOnIntroScene() { Set(keys::AdShownOnIntroScene); }

bool CanShowAdOnGameplayStart() { return IsSet(keys::CanShowAdOnGameplayStart); }
void SetCanShowAdOnGameplayStart() { Set(keys::CanShowAdOnGameplayStart); }

}  // namespace HelperFunctionsKV
