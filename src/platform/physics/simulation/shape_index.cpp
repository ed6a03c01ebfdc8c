#include "platform/physics/simulation/shape_index.h"

#include <bit>

namespace physics {
namespace {

// What moves gets a roomier box than it needs, so that most steps leave the tree alone.
constexpr btScalar Room = 0.5;
constexpr int NewcomersTolerated = 32;

ShapeIndex::Group GroupOf(const Shape& shape) {
    if (shape.trigger) return ShapeIndex::Triggers;
    return shape.body || shape.hasMoved ? ShapeIndex::Movers : ShapeIndex::Scenery;
}

}  // namespace

void ShapeIndex::Cover(Shape& shape, const Aabb& region) {
    const Group group = GroupOf(shape);
    const int tree = std::countr_zero<unsigned>(group);
    if (tree != shape.tree) Remove(shape);
    Aabb roomy = Grown(region, group == Scenery ? 0 : Room);
    if (!shape.leaf) {
        shape.tree = tree;
        shape.leaf = trees[tree].boxes.insert(roomy, &shape);
        ++trees[tree].newcomers;
    } else if (!shape.leaf->volume.Contain(region) || !Grown(roomy, 2 * Room).Contain(shape.leaf->volume)) {
        trees[tree].boxes.update(shape.leaf, roomy);
    }
}

void ShapeIndex::Remove(Shape& shape) {
    if (shape.leaf) trees[shape.tree].boxes.remove(std::exchange(shape.leaf, nullptr));
}

void ShapeIndex::Balance() {
    // Bullet pairs up groups of this size by trying every pair, which at its default takes far too long.
    constexpr int SmallGroup = 4;
    for (Tree& tree : trees) {
        if (tree.newcomers < NewcomersTolerated + tree.boxes.m_leaves / 2) continue;
        tree.boxes.optimizeTopDown(SmallGroup);
        tree.newcomers = 0;
    }
}

}  // namespace physics
