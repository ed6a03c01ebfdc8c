// The park and the harbour, block by block. Each answers with what stands on one block of its district, its
// ground included; the city batches the models and makes colliders and navigation holes from the solids.
//
//     for (const city::BlockSpot& block : city::AllBlocks())
//         if (block.district == city::District::Park) Add(LayPark(block));
//
// Each block looks different, from its column and row. The harbour's quays face the sea: to the south on the
// first row, and to the west in the first column.
#pragma once

#include <vector>

#include "content/city/city_plan.h"
#include "content/city/placement.h"
#include "platform/math/rotation.h"

namespace districts {

// The park block that holds the boxing ring: in the middle of the park, towards the town.
inline constexpr int RingColumn = 6;
inline constexpr int RingRow = 4;

// Lays things out from a block's middle, in a frame of its own: `at.y` runs along the frame's front, which is
// turned `frameYaw` from north. Each thing's yaw turns its front within the frame.
class Lot {
public:
    explicit Lot(const city::BlockSpot& block, float frameYaw = 0) : block(block), frameYaw(frameYaw) {}

    Vec2 Size() const { return Flat(Turned(block.area.Size())); }
    Vec2 Half() const { return Size() / 2.f; }

    // Flat on the ground, and not solid.
    city::Placement& Ground(const ModelData& model, Vec2 at = {0, 0}, float yaw = 0) {
        return Put(model, at, yaw, Vec3(0));
    }
    // Small and solid: the rope lets go of it.
    city::Placement& Prop(const ModelData& model, Vec2 at, float yaw, Vec3 solid) {
        return Put(model, at, yaw, solid);
    }
    // Big enough to climb and to stand on.
    city::Placement& Tall(const ModelData& model, Vec2 at, float yaw, Vec3 solid) {
        city::Placement& placed = Put(model, at, yaw, solid);
        placed.layer = layers::Buildings;
        placed.climbable = true;
        return placed;
    }

    std::vector<city::Placement> Things() && { return std::move(things); }

private:
    static Vec2 Flat(Vec3 size) { return {size.x, size.z}; }
    // A size, measured in the frame.
    Vec3 Turned(Vec3 size) const {
        const Vec3 turned = glm::abs(Euler(0, -frameYaw, 0) * size);
        return {turned.x, size.y, turned.z};
    }

    city::Placement& Put(const ModelData& model, Vec2 at, float yaw, Vec3 solid) {
        const Vec3 middle = block.Centre();
        const Vec3 offset = Euler(0, frameYaw, 0) * Vec3(at.x, 0, at.y);
        things.push_back({.model = model,
                          .foot{middle.x + offset.x, block.area.min.y, middle.z + offset.z},
                          .yaw = frameYaw + yaw,
                          .solid = solid});
        return things.back();
    }

    city::BlockSpot block;
    float frameYaw;
    std::vector<city::Placement> things;
};

}  // namespace districts

std::vector<city::Placement> LayPark(const city::BlockSpot& block);
std::vector<city::Placement> LayHarbour(const city::BlockSpot& block);
// A cargo ship tied up off some of the harbour's quays, in the sea beyond the ring road: nothing for an
// inland block. It floats with its water line at `seaLevel`, and is not solid.
std::vector<city::Placement> LayMoorings(const city::BlockSpot& block, float seaLevel);
