// Finds shapes by place. For the physics folder.
//
// The order of a visit depends on when queries happened to be made, so no result may depend on it.
#pragma once

#include "platform/physics/simulation/shape.h"

namespace physics {

class ShapeIndex {
public:
    // Scenery is solid, has no body and has never moved. Movers are the other solid shapes.
    enum Group { Scenery = 1, Movers = 2, Triggers = 4, Solids = Scenery | Movers, All = Solids | Triggers };

    // Enters the shape, or updates it, so that it is found anywhere in `region`.
    void Cover(Shape& shape, const Aabb& region);
    void Remove(Shape& shape);
    // Rebuilds the trees that many new shapes have made lopsided.
    void Balance();

    // Those of `groups` that have ever held a shape on one of `layers`: the others need no search.
    int GroupsHolding(int groups, LayerMask layers) const {
        for (size_t i = 0; i < trees.size(); ++i) {
            if ((trees[i].layers.Bits() & layers.Bits()) == 0) groups &= ~(1 << i);
        }
        return groups;
    }

    // Visits at least the shapes in boxes that `reaches` accepts.
    template <class Reaches, class Visit>
    void Search(int groups, Reaches&& reaches, Visit&& visit) const {
        for (size_t i = 0; i < trees.size(); ++i) {
            if (groups >> i & 1 && trees[i].boxes.m_root) Descend(*trees[i].boxes.m_root, reaches, visit);
        }
    }

    template <class Visit>
    void ForEachNear(int groups, const Aabb& region, Visit&& visit) const {
        Search(
            groups, [&](const Aabb& box) { return Intersect(box, region); }, visit);
    }

private:
    struct Tree {
        btDbvt boxes;
        int newcomers = 0;
        LayerMask layers;
    };

    template <class Reaches, class Visit>
    static void Descend(const btDbvtNode& node, Reaches& reaches, Visit& visit) {
        if (!reaches(node.volume)) return;
        if (node.isleaf()) return visit(*static_cast<Shape*>(node.data));
        Descend(*node.childs[0], reaches, visit);
        Descend(*node.childs[1], reaches, visit);
    }

    std::array<Tree, 3> trees;  // one for each group, in the order of their bits
};

}  // namespace physics
