#include "platform/physics/simulation/shape_index.h"

#include <bit>
#include <span>

namespace physics {
namespace {

// What moves gets a roomier box than it needs, so that most steps leave the tree alone.
constexpr btScalar Room = 0.5;
constexpr int NewcomersTolerated = 32;

ShapeIndex::Group GroupOf(const Shape& shape) {
    if (shape.trigger) return ShapeIndex::Triggers;
    return shape.body || shape.hasMoved ? ShapeIndex::Movers : ShapeIndex::Scenery;
}

// Joins the leaves into a tree by halving them where they spread widest, using up nodes from `forks`.
// Bullet's own rebuild likes to split a flat city by height, which makes every search several times slower.
btDbvtNode* Join(std::span<btDbvtNode*> leaves, std::vector<btDbvtNode*>& forks) {
    if (leaves.size() == 1) return leaves.front();
    Aabb centers = Aabb::FromCR(leaves.front()->volume.Center(), 0);
    for (const btDbvtNode* leaf : leaves) Merge(centers, Aabb::FromCR(leaf->volume.Center(), 0), centers);
    const int axis = centers.Lengths().maxAxis();
    const size_t half = leaves.size() / 2;
    std::ranges::nth_element(leaves, leaves.begin() + half, {},
                             [&](const btDbvtNode* leaf) { return leaf->volume.Center()[axis]; });

    btDbvtNode* fork = forks.back();
    forks.pop_back();
    fork->childs[0] = Join(leaves.first(half), forks);
    fork->childs[1] = Join(leaves.subspan(half), forks);
    fork->childs[0]->parent = fork->childs[1]->parent = fork;
    Merge(fork->childs[0]->volume, fork->childs[1]->volume, fork->volume);
    return fork;
}

void Rebuild(btDbvt& tree) {
    if (tree.m_leaves < 2) return;
    std::vector<btDbvtNode*> leaves;
    std::vector<btDbvtNode*> forks{tree.m_root};
    for (size_t i = 0; i < forks.size(); ++i) {
        for (btDbvtNode* child : forks[i]->childs) (child->isleaf() ? leaves : forks).push_back(child);
    }
    tree.m_root = Join(leaves, forks);
    tree.m_root->parent = nullptr;
}

}  // namespace

void ShapeIndex::Cover(Shape& shape, const Aabb& region) {
    const Group group = GroupOf(shape);
    const int tree = std::countr_zero<unsigned>(group);
    if (tree != shape.tree) Remove(shape);
    Aabb roomy = Grown(region, group == Scenery ? 0 : Room);
    trees[tree].layers = trees[tree].layers.With(shape.layer);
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
    for (Tree& tree : trees) {
        if (tree.newcomers < NewcomersTolerated + tree.boxes.m_leaves / 2) continue;
        Rebuild(tree.boxes);
        tree.newcomers = 0;
    }
}

}  // namespace physics
