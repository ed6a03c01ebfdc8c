#include "world/waypoints/way_point.h"

#include "platform/math/random.h"
#include "platform/render/model.h"
#include "platform/scene/object.h"

namespace {

// Targets spread over half the way-point's width: a quarter of it either side.
constexpr float SpreadShare = .25f;

}  // namespace

Vec3 WayPoint::GetPosition() const {
    const Vec3 middle = Position();
    const Vec3 side = Self().Right() * (Width * SpreadShare);
    const Vec3 from = middle + side;
    const Vec3 to = middle - side;
    return from + (to - from) * Random::Value();
}

void Waypoint::OnStart() {
    if (Ref<Model> model = Get<Model>()) model->Disable();
}
