/*
 * The tag decides which health component is reset; with another tag, or without that component,
 * nothing happens.
 */
#include "core/motion/resetter.h"

#include "core/tags.h"
#include "platform/scene/object.h"
#include "world/pedestrians/civilian_health.h"
#include "world/traffic/traffic_car_health.h"

void Resetter::ResetToOriginalState() {
    if (HasTag(tags::NPC)) {
        if (const Ref<CivilianHealth> health = Get<CivilianHealth>()) health->Reset();
    } else if (HasTag(tags::TrafficCar)) {
        if (const Ref<TrafficCarHealth> health = Get<TrafficCarHealth>()) health->ResetCar();
    }
}
