/*
 * Turns trigger contacts into the kick button's visibility, acting only while its own object
 * carries the `KickDetector` tag.
 */
#include "combat/robot_form/kick_detector.h"

#include "core/tags.h"
#include "platform/physics/collider.h"

namespace {

bool Kickable(const Object& other) {
    for (const char* tag : {tags::TrafficCar, tags::NPC, tags::Police, tags::DummyCar, tags::Enemy})
        if (other.HasTag(tag)) return true;
    return false;
}

}  // namespace

void KickDetector::OnTriggerStay(Collider& other) {
    if (!HasTag(tags::KickDetector) || !KickButton || !Kickable(other.Self())) return;
    if (!KickButton->IsShown()) KickButton->Show();
}

// If another kickable target is still inside, its next stay contact shows the button again.
void KickDetector::OnTriggerExit(Collider& other) {
    if (!HasTag(tags::KickDetector) || !KickButton || !other.Self().HasTag(tags::TrafficCar)) return;
    KickButton->Hide();
}
