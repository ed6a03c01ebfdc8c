#include "character/buttons/handle_game_play_buttons.h"

#include <algorithm>
#include <array>

#include "character/hub/robot_controller.h"
#include "combat/aim/aim_lock_controller.h"
#include "core/tags.h"
#include "platform/physics/physics.h"

namespace Zorvik {
namespace {

// The rope can drag other things too, but the button offers it only at these.
constexpr std::array RopeHoldTags{tags::Buildings, tags::TrafficCar, tags::Police, tags::Enemy, tags::NPC};

// Switches only on a change, as this runs every frame.
void ShowOne(const Ref<Object>& object, bool shown) {
    if (object && object->IsShown() != shown) object->SetActive(shown);
}

void ShowAll(const std::vector<Ref<Object>>& objects, bool shown) {
    for (const Ref<Object>& object : objects) ShowOne(object, shown);
}

}  // namespace

void HandleGamePlayButtons::OnStart() { kavrinController = Get<RobotController>(); }

void HandleGamePlayButtons::OnUpdate() {
    const RobotController& hub = *kavrinController;
    const bool free = !hub.isFlying && !hub.customAction && !hub.isTornadoActive;
    ShowAll(abilitiesButtons, free && hub.isGrounded && !hub.isRopeActive);
    ShowAll(flyingButton, hub.isFlying);
    // The cast is made only when the answer could show the button.
    ShowOne(ropeButton, free && AimsAtRopeHold());
}

bool HandleGamePlayButtons::AimsAtRopeHold() const {
    if (!AimLockController::instance) return false;
    const Ray aim = AimLockController::instance->GetRayFromPlayerCamera();
    const auto hit = Physics::Raycast(aim, maxDisance, {.mask = ropeLayerMask, .triggers = false});
    if (!hit) return false;
    const Object& held = hit->collider->Self();
    return std::ranges::any_of(RopeHoldTags, [&](const char* tag) { return held.HasTag(tag); });
}

}  // namespace Zorvik
