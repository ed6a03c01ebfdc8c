#include "world/traffic/traffic_car_wheel_rotator.h"

#include "platform/base/time.h"
#include "platform/scene/object.h"

void TrafficCarWheelRotator::OnUpdate() {
    if (WheelStop) return;
    const float degrees = CarWheelSpeed * Time::Delta();
    for (const Ref<Object>& wheel : Wheels) {
        if (wheel) wheel->Turn({degrees, 0, 0});
    }
}
