// Lets a menu of the secret mode be worked with the fighting controls as well as fingers: the direction
// moves the choice along `buttons` (down or right to the next), and "Punch" or "Jump" clicks the chosen one.
// The chosen button stands a little larger.
#pragma once

#include <string>
#include <vector>

#include "platform/base/event.h"
#include "platform/math/vector.h"
#include "platform/scene/component.h"

class Button;

namespace secret_mode {

enum class BUTTONSTATE;

class UIButtonEvents : public Component {
public:
    std::vector<Ref<Button>> buttons;
    int selected = 0;
    // Read the left and right of the direction in place of up and down.
    bool horizontal = false;
    float selectedScale = 1.1f;
    std::string selectSFX;
    // The new choice.
    Event<int> onSelect;

    void Select(int index);
    void ClickSelected();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDirection(Vec2 direction, bool doubleTapped);
    void OnAction(const std::string& action, BUTTONSTATE state);

    // A push moves the choice once; the stick must come back before the next.
    bool pushed = false;
};

}  // namespace secret_mode
