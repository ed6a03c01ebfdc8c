/*
 * Lays out a car's bones from its plan and hangs the wheels on them. Only right-hand wheels and
 * doors are named here; `AddWheels` mirrors its tyres and hubs to the left.
 */
#include "content/models/vehicles/car_chassis.h"

#include "content/models/kit/paired_bones.h"
#include "content/palette.h"

SkeletonPtr models::Chassis(const ChassisPlan& plan) {
    // Zero means unset, so a rear axle cannot be put at exactly 0. It is a z, hence negative
    // behind the middle: an axle of 1.25 alone gives -1.25.
    const float rear = plan.rearAxle != 0 ? plan.rearAxle : -plan.axle;
    Skeleton skeleton;
    AddBone(skeleton, bones::CarBody, "", {});
    AddBone(skeleton, bones::Wheels, bones::CarBody, {0, plan.wheel, 0});
    // Places are measured from the car's origin, not from the parent bone, so the wheel's height
    // appears in both.
    AddBone(skeleton, bones::RightFrontWheel, bones::Wheels, {plan.track, plan.wheel, plan.axle});
    AddBone(skeleton, bones::RightRearWheel, bones::Wheels, {plan.track, plan.wheel, rear});
    AddBone(skeleton, bones::Doors, bones::CarBody, {0, plan.doorHinge.y, plan.doorHinge.z});
    AddBone(skeleton, bones::RightDoor, bones::Doors, plan.doorHinge);
    AddBone(skeleton, bones::Roof, bones::CarBody, {0, plan.roof, plan.roofRear});
    AddBone(skeleton, bones::Bonnet, bones::CarBody, {0, plan.bonnetHeight, plan.bonnetFront});
    AddBone(skeleton, bones::Boot, bones::CarBody, {0, plan.bootHeight, plan.bootRear});
    return std::make_shared<const Skeleton>(skeleton);
}

void models::AddWheels(ModelBuilder& m, float radius, float width, Color hub) {
    for (const char* wheel : {bones::RightFrontWheel, bones::RightRearWheel}) {
        const Vec3 at = m.Bone(wheel);
        m.Cylinder(radius, width, palette::Charcoal, 8).Roll(-90).At(at).Mirror();
        // The two offsets add up: a tyre .28 wide gets its hub cap .145 out from the hub, just
        // clear of the rubber.
        m.Disc(radius * .53f, hub, 5).Yaw(90).At(at).At(width / 2 + .005f, 0, 0).Mirror();
    }
}
