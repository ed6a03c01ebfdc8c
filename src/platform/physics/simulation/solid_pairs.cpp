/*
 * Retests stirred shapes against the solids near them and turns their touches into contact
 * manifolds for the solver. Update takes one seeker at a time: FindTouches fills `touches` and
 * `points`, DropHiddenTouches thins out the touches, and RecordTouches writes the rest into the
 * pair book. Those vectors hold the data of one seeker, so the three calls must run in this order
 * before the next seeker begins. At the end the book reviews the tested pairs, which wakes
 * disturbed sleepers and posts the mail.
 */
#include "platform/physics/simulation/solid_pairs.h"

#include "platform/physics/geometry/contact_points.h"
#include "platform/physics/simulation/body.h"
#include "platform/physics/simulation/manifold_writer.h"

namespace physics {
namespace {

// A kinematic body that stands still counts as fixed, and one that moves does not.
bool IsFixed(const Shape& shape) { return !shape.IsDynamic() && (!shape.body || !shape.body->IsMoving()); }

// Most pairs are a sleeper on the street, so its body's state is read before anything further away.
bool IsAwake(const Shape& shape) {
    return shape.body && shape.body->Bullet().isActive() && shape.IsDynamic();
}

void Wake(const Shape& shape) {
    if (shape.IsDynamic()) shape.body->Wake();
}

}  // namespace

void SolidPairs::Forget(Shape& shape) {
    stirred.Remove(shape);
    book.Forget(shape, Wake);
}

void SolidPairs::Update(const ShapeIndex& index, const PairFilter& filter, ContactMail& mail) {
    ChooseSeekers(index);
    std::vector<Shape*> inOrder = seekers.Members();
    // Rising serials give the solver its contacts in an order that does not depend on who was
    // stirred first. FindTouches also relies on it to skip pairs that are done.
    std::ranges::sort(inOrder, {}, &Shape::serial);
    for (Shape* seeker : inOrder) {
        FindTouches(*seeker, index, filter);
        DropHiddenTouches(*seeker);
        RecordTouches(*seeker);
    }
    const auto wasTested = [&](const Shape& shape) { return stirred.Has(shape) || seekers.Has(shape); };
    // A missing touch means something only if one of the two was tested, so other pairs are left
    // as they are.
    book.Review([&](const Pair& pair) { return wasTested(*pair.a) || wasTested(*pair.b); },
                [&](const Pair& pair, Phase phase) {
                    WakeDisturbed(pair, phase, filter);
                    // A lasting contact between two shapes at rest is not reported, but its start
                    // and end are.
                    if (phase != Phase::Stay || IsAwake(*pair.a) || IsAwake(*pair.b))
                        mail.Post(phase, *pair.a, *pair.b, pair.impact);
                });
    // Cleared only now, because the review above still reads both sets.
    stirred.Clear();
    seekers.Clear();
}

// Only dynamic shapes become seekers, and Record relies on that when it uses the seeker's body.
// Any other solid that was stirred sends the dynamic shapes near it instead.
void SolidPairs::ChooseSeekers(const ShapeIndex& index) {
    for (Shape* shape : stirred.Members()) {
        if (shape->IsDynamic()) {
            seekers.Add(*shape);
        } else if (!shape->trigger) {
            const Aabb region = Grown(shape->box, Skin);
            index.ForEachNear(ShapeIndex::Movers, region, [&](Shape& other) {
                if (other.IsDynamic() && Intersect(other.box, region)) seekers.Add(other);
            });
        }
    }
}

void SolidPairs::FindTouches(Shape& seeker, const ShapeIndex& index, const PairFilter& filter) {
    neighbours.clear();
    touches.clear();
    points.clear();
    const Aabb region = Grown(seeker.box, Skin);
    index.ForEachNear(ShapeIndex::Solids, region, [&](Shape& other) {
        // Two seekers that are neighbours would otherwise record their pair twice. With serials 3
        // and 7, the pair is found while 3 is in hand, and 7 skips it.
        const bool done = seekers.Has(other) && other.serial < seeker.serial;
        // The index may hold a box swept along a whole step, so the shape's own box is tested as
        // well.
        if (!done && Intersect(other.box, region) && filter.Allows(seeker, other))
            neighbours.push_back(&other);
    });
    std::ranges::sort(neighbours, {}, &Shape::serial);
    for (Shape* other : neighbours) {
        other->ForEachPieceIn(region, [&](const Convex& piece) { AddTouch(seeker, *other, piece); });
    }
}

void SolidPairs::AddTouch(const Shape& seeker, Shape& other, const Convex& piece) {
    // All touches of a seeker share `points`. If 6 are there and this piece adds 3, the touch gets
    // firstPoint 6 and pointCount 3.
    const size_t first = points.size();
    FindContactPoints(seeker.convex, piece, points);
    if (points.size() == first) return;
    const Gap deepest = std::ranges::min(std::span(points).subspan(first), {}, &Gap::distance);
    touches.push_back({&other, piece, first, points.size() - first, deepest});
}

// Where two boxes or triangles join, the edge of the second would knock a sliding shape off its course. So,
// deepest first, each fixed surface hides the pieces behind it, unless they push the very same way.
void SolidPairs::DropHiddenTouches(Shape& seeker) {
    // The cosine of the angle between two unit normals, here about 0.00014 radians. Neighbouring
    // tiles of one flat floor therefore do not hide each other.
    constexpr btScalar SameWay = 1 - 1e-8;
    // The supports outlast this update, since LimitTravel reads them later in the step. A shape
    // that is not a seeker keeps those it had.
    seeker.supports.clear();
    // Equal depths fall back on the order of finding, so that the same touches always hide the
    // same others.
    std::ranges::sort(touches, {},
                      [](const Touch& touch) { return std::pair(touch.deepest.distance, touch.firstPoint); });
    for (Touch& touch : touches) {
        // Touches with dynamic or moving shapes neither hide others nor are hidden.
        if (!IsFixed(*touch.other)) continue;
        const btVector3& normal = touch.deepest.normal;
        const bool hidden = std::ranges::any_of(seeker.supports, [&](const Support& support) {
            return support.normal.dot(normal) < SameWay && support.Hides(touch.piece);
        });
        if (hidden) {
            // This only marks the touch, as erasing it here would upset the loop.
            touch.pointCount = 0;
        } else {
            seeker.supports.push_back({normal, touch.piece.Reach(normal)});
        }
    }
    std::erase_if(touches, [](const Touch& touch) { return touch.pointCount == 0; });
    // Back in the order of finding, the touches with one shape lie side by side again, which
    // RecordTouches needs.
    std::ranges::sort(touches, {}, &Touch::firstPoint);
}

void SolidPairs::RecordTouches(Shape& seeker) {
    // Each run of touches with the same shape becomes one call, so touches with A, A and B give a
    // call with two and a call with one.
    for (auto first = touches.begin(); first != touches.end();) {
        const auto end =
            std::find_if(first, touches.end(), [&](auto& next) { return next.other != first->other; });
        Record(seeker, {first, end});
        first = end;
    }
}

void SolidPairs::Record(Shape& seeker, std::span<const Touch> withOneShape) {
    Shape& other = *withOneShape.front().other;
    Pair& pair = book.Confirm(seeker, other);
    // A pair that lasts keeps its manifold, and only a pair without one gets a new one.
    if (!pair.manifold) pair.manifold = solver.NewManifold();
    btRigidBody& own = seeker.body->Bullet();
    btRigidBody& others = other.body ? other.body->Bullet() : solver.Ground();

    chosen.clear();
    // Each touch here has at least one point, since AddTouch drops empty ones and the hidden ones
    // are erased. The minimum taken below depends on that.
    for (const Touch& touch : withOneShape) {
        std::copy_n(points.begin() + touch.firstPoint, touch.pointCount, std::back_inserter(chosen));
    }
    KeepBestFour(chosen);
    ManifoldWriter writer(*pair.manifold, own, others, seeker.collider, other.collider);
    for (const Gap& point : chosen) writer.Add(point);

    const Gap& deepest = *std::ranges::min_element(chosen, {}, &Gap::distance);
    // The impact is told from the side of `pair.a`. The velocity is that of b less that of a, so
    // if the seeker is b and moves at 3 towards a still shape, the difference of -3 is turned into
    // 3.
    const float side = pair.a == &seeker ? 1 : -1;
    pair.impact = {ToVec3(deepest.point), ToVec3(deepest.normal) * side,
                   ToVec3(others.getLinearVelocity() - own.getLinearVelocity()) * side};
}

// The solver wakes what an awake body touches; this covers all else that can disturb a sleeper. One that was
// stirred itself has only just been put there asleep, and stays so.
void SolidPairs::WakeDisturbed(const Pair& pair, Phase phase, const PairFilter& filter) {
    const bool ended = phase == Phase::Exit;
    for (const auto& [cause, sleeper] : {std::pair(pair.a, pair.b), std::pair(pair.b, pair.a)}) {
        // A stirred shape that is not dynamic disturbs in any phase, a stirred dynamic one only
        // when the contact ends.
        const bool disturbed =
            stirred.Has(*cause) && !stirred.Has(*sleeper) && (ended || !cause->IsDynamic());
        // When a pair ends because the filter now forbids it, even a sleeper that was stirred
        // itself is woken.
        if (disturbed || (ended && !filter.Allows(*cause, *sleeper))) Wake(*sleeper);
    }
}

}  // namespace physics
