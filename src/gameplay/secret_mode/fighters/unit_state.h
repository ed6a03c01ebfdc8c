// What a fighter of the secret mode is doing. The hero and the enemies share these states, and each keeps
// lists of the states in which it may move, attack or be hit.
#pragma once

#include <algorithm>
#include <vector>

#include "platform/scene/component.h"

namespace secret_mode {

enum class UNITSTATE {
    IDLE = 0,
    WALK = 1,
    RUN = 2,
    JUMPING = 3,
    LAND = 4,
    JUMPKICK = 5,
    PUNCH = 6,
    KICK = 7,
    ATTACK = 8,
    DEFEND = 9,
    HIT = 10,
    DEATH = 11,
    THROW = 12,
    PICKUPITEM = 13,
    KNOCKDOWN = 14,
    KNOCKDOWNGROUNDED = 15,
    GROUNDPUNCH = 16,
    GROUNDKICK = 17,
    GROUNDHIT = 18,
    STANDUP = 19,
    USEWEAPON = 20
};

// The street runs towards smaller x, so facing right is -1: the horizontal value is the sign of the facing
// along x.
enum class DIRECTION { Right = -1, Left = 1, Up = 2, Down = -2 };

inline int Sign(DIRECTION direction) { return static_cast<int>(direction); }
// The facing of a sign along x: 1 or more is Left, anything else Right.
inline DIRECTION Facing(float x) { return x > 0 ? DIRECTION::Left : DIRECTION::Right; }

using StateList = std::vector<UNITSTATE>;
inline bool Contains(const StateList& states, UNITSTATE state) {
    return std::find(states.begin(), states.end(), state) != states.end();
}

class UnitState : public Component {
public:
    UNITSTATE currentState = UNITSTATE::IDLE;
    void SetState(UNITSTATE state) { currentState = state; }
};

}  // namespace secret_mode
