// What the menus share in reading the fighting controls: a push of the direction steps once, and the attack
// and jump buttons confirm.
#pragma once

#include <string>

namespace secret_mode::menu_steps {

// -1, 0 or 1 for a reading along the menu's axis. `pushed` remembers that the stick is already out, so that
// holding it steps only once.
inline int Step(float along, bool& pushed) {
    constexpr float Out = 0.5f;
    constexpr float Back = 0.2f;
    if (pushed) {
        pushed = along > Back || along < -Back;
        return 0;
    }
    if (along > -Out && along < Out) return 0;
    pushed = true;
    return along > 0 ? 1 : -1;
}

inline bool Confirms(const std::string& action) { return action == "Punch" || action == "Jump"; }

}  // namespace secret_mode::menu_steps
