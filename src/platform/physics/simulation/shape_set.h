// A list of shapes that are waiting for some work, each at most once. For the physics folder.
#pragma once

#include "platform/physics/simulation/shape.h"

namespace physics {

class ShapeSet {
public:
    explicit ShapeSet(Shape::Set which) : which(which) {}

    bool Has(const Shape& shape) const { return shape.slots[which] >= 0; }
    const std::vector<Shape*>& Members() const { return members; }

    void Add(Shape& shape) {
        if (Has(shape)) return;
        shape.slots[which] = static_cast<int>(members.size());
        members.push_back(&shape);
    }

    void Remove(Shape& shape) {
        if (!Has(shape)) return;
        const int slot = shape.slots[which];
        members[slot] = members.back();
        members[slot]->slots[which] = slot;
        members.pop_back();
        shape.slots[which] = -1;
    }

    void Clear() {
        for (Shape* shape : members) shape->slots[which] = -1;
        members.clear();
    }

private:
    Shape::Set which;
    std::vector<Shape*> members;
};

}  // namespace physics
