/*
 * Lays out a road car's bones from its plan and sculpts wheels at the rest positions those bones
 * report, so the skeleton must be in use before the wheels are added.
 */
#include "content/models/vehicles/road_car.h"

#include "content/models/kit/paired_bones.h"
#include "content/palette.h"

SkeletonPtr models::RoadCar(const RoadCarPlan& plan) {
    // Zero counts as unset and puts the rear axle as far back as the front one is forward; a set
    // value is a signed z, negative behind the middle.
    const float rear = plan.rearAxle != 0 ? plan.rearAxle : -plan.axle;
    Skeleton skeleton;
    AddBone(skeleton, bones::CarFrame, "", {});
    AddBone(skeleton, bones::CarBody, bones::CarFrame, {});
    AddBone(skeleton, bones::RightFrontWheel, bones::CarFrame, {plan.track, plan.wheel, plan.axle});
    AddBone(skeleton, bones::RightRearWheel, bones::CarFrame, {plan.track, plan.wheel, rear});
    return std::make_shared<const Skeleton>(skeleton);
}

void models::AddRoadWheels(ModelBuilder& m, float radius, float width, Paint rim, Paint hub) {
    for (const char* wheel : {bones::RightFrontWheel, bones::RightRearWheel}) {
        const Vec3 at = m.Bone(wheel);
        m.Cylinder(radius, width, palette::Charcoal, 12).Chamfer(.04f).Roll(-90).At(at).Mirror();
        m.Disc(radius * .68f, rim, 6).Yaw(90).At(at).At(width / 2 + .005f, 0, 0).Mirror();
        m.Disc(radius * .25f, hub, 6).Yaw(90).At(at).At(width / 2 + .012f, 0, 0).Mirror();
    }
}
