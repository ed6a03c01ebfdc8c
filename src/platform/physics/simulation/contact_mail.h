// Holds a step's contacts until the step is over, then tells the game. For the physics folder.
#pragma once

#include "platform/physics/simulation/shape.h"

namespace physics {

// In the order of delivery. Exits come first, so that a flag which an exit clears and an enter sets stays set
// when something crosses from one collider to the next.
enum class Phase { Exit, Enter, Stay };

// As the first of the two shapes sees it.
struct Impact {
    Vec3 point;
    Vec3 normal;
    Vec3 relativeVelocity;
};

class ContactMail {
public:
    // A collision has an impact; a trigger's contact has none.
    void Post(Phase phase, Shape& a, Shape& b, const std::optional<Impact>& impact = {});
    void Deliver();

private:
    // Objects are freed only at the end of a frame, so the pointers outlast any call-back.
    struct Side {
        Shape* shape;
        Object* owner;
        uint32_t absences;
    };
    struct Letter {
        Side a;
        Side b;
        std::optional<Impact> impact;
    };

    static Side SideOf(Shape& shape);
    static void Tell(Phase phase, const Side& own, Collider& other, const std::optional<Impact>& impact);

    std::array<std::vector<Letter>, 3> letters;  // by phase
};

}  // namespace physics
