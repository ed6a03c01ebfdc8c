// Finds what is inside the triggers, once the bodies have moved. For the physics folder.
#pragma once

#include "platform/physics/simulation/pair_book.h"
#include "platform/physics/simulation/pair_filter.h"
#include "platform/physics/simulation/shape_index.h"
#include "platform/physics/simulation/shape_set.h"

namespace physics {

class TriggerPairs {
public:
    // Only pairs with a shape that has been stirred since the last update are tested again.
    void Stir(Shape& shape) { stirred.Add(shape); }
    void Forget(Shape& shape);
    void Update(const ShapeIndex& index, const PairFilter& filter, ContactMail& mail);

private:
    struct Details {
        // One flew right through the other, so the pair ends even if both stop there.
        bool passing = false;
    };

    bool IsTestedByOther(const Shape& shape, const Shape& other) const;
    void Test(Shape& one, Shape& other);

    ShapeSet stirred{Shape::StirredTriggers};
    PairBook<Details> book;
};

}  // namespace physics
