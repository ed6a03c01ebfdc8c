// Finds where solid shapes touch, and keeps those points for the solver. For the physics folder.
#pragma once

#include <span>

#include "platform/physics/simulation/pair_book.h"
#include "platform/physics/simulation/pair_filter.h"
#include "platform/physics/simulation/shape_index.h"
#include "platform/physics/simulation/shape_set.h"
#include "platform/physics/simulation/solver.h"

namespace physics {

class SolidPairs {
public:
    explicit SolidPairs(Solver& solver) : solver(solver) {}

    // Only shapes that have been stirred since the last update, and their neighbours, are tested again.
    void Stir(Shape& shape) { stirred.Add(shape); }
    // Wakes what was resting on it.
    void Forget(Shape& shape);
    void Update(const ShapeIndex& index, const PairFilter& filter, ContactMail& mail);

private:
    struct Details {
        Solver::Manifold manifold;
        Impact impact;
    };
    using Pair = PairBook<Details>::Pair;

    // The seeker touches one piece of `other`, at some of `points`.
    struct Touch {
        Shape* other;
        Convex piece;
        size_t firstPoint;
        size_t pointCount;
        Gap deepest;
    };

    void ChooseSeekers(const ShapeIndex& index);
    void FindTouches(Shape& seeker, const ShapeIndex& index, const PairFilter& filter);
    void AddTouch(const Shape& seeker, Shape& other, const Convex& piece);
    void DropHiddenTouches(Shape& seeker);
    void RecordTouches(Shape& seeker);
    void Record(Shape& seeker, std::span<const Touch> withOneShape);
    void WakeDisturbed(const Pair& pair, Phase phase, const PairFilter& filter);

    Solver& solver;
    ShapeSet stirred{Shape::StirredContacts};
    // The dynamic shapes whose contacts are found afresh in this update.
    ShapeSet seekers{Shape::Seekers};
    PairBook<Details> book;

    // Of the seeker in hand; members only to keep their memory.
    std::vector<Shape*> neighbours;
    std::vector<Touch> touches;
    std::vector<Gap> points;
    std::vector<Gap> chosen;
};

}  // namespace physics
