/*
 * Tests each stirred shape against what it may meet and keeps the pairs found in a book. Update
 * first lets Test confirm pairs, then has the book review them and posts each phase as mail. The
 * stirred set is cleared last, because IsTestedByOther and the review both read it.
 */
#include "platform/physics/simulation/trigger_pairs.h"

namespace physics {
namespace {

int GroupsSeenBy(const Shape& shape) {
    if (!shape.trigger) return ShapeIndex::Triggers;
    return shape.body ? ShapeIndex::All : ShapeIndex::Movers | ShapeIndex::Triggers;
}

// Looks back along the step, when that was long enough to jump over something.
bool FlewThrough(const Shape& shape, const Shape& other) {
    // Seen from the other shape, this leads from where the shape is now to where it began the
    // step.
    const btVector3 back = other.Travel() - shape.Travel();
    if (back.length() <= std::max(shape.convex.InnerRadius(), other.convex.InnerRadius())) return false;
    return other.HitBy(shape.convex, Path::Along(back)).has_value();
}

}  // namespace

void TriggerPairs::Forget(Shape& shape) {
    stirred.Remove(shape);
    book.Forget(shape, [](Shape&) {});
}

void TriggerPairs::Update(const ShapeIndex& index, const PairFilter& filter, ContactMail& mail) {
    for (Shape* shape : stirred.Members()) {
        // A range sphere on a car would otherwise walk the streets and buildings that it never listens for.
        const int groups = index.GroupsHolding(GroupsSeenBy(*shape), filter.MetBy(shape->layer));
        // The box is swept backwards to reach what FlewThrough may find behind the shape.
        index.ForEachNear(groups, Swept(shape->box, -shape->Travel()), [&](Shape& other) {
            if (!IsTestedByOther(*shape, other) && filter.Allows(*shape, other)) Test(*shape, other);
        });
    }
    book.Review(
        [&](const auto& pair) { return pair.passing || stirred.Has(*pair.a) || stirred.Has(*pair.b); },
        [&](const auto& pair, Phase phase) { mail.Post(phase, *pair.a, *pair.b); });
    stirred.Clear();
}

bool TriggerPairs::IsTestedByOther(const Shape& shape, const Shape& other) const {
    // Of two stirred shapes just one does the test: the trigger, or between two triggers the one
    // with the lower serial.
    return other.trigger && stirred.Has(other) && (!shape.trigger || other.serial < shape.serial);
}

void TriggerPairs::Test(Shape& one, Shape& other) {
    const Shape& convex = one.IsMesh() ? other : one;
    const Shape& rest = one.IsMesh() ? one : other;
    // Two meshes are never tested against each other, as one side must be convex.
    if (convex.IsMesh()) return;
    if (Intersect(one.box, other.box) && rest.Overlaps(convex.convex)) {
        book.Confirm(one, other).passing = false;
    } else if (FlewThrough(convex, rest) && !book.Has(one, other)) {
        // Only a new pair may start this way. A shape that has just left also finds the other
        // behind it, and confirming that old pair would keep it from ending.
        book.Confirm(one, other).passing = true;
    }
}

}  // namespace physics
