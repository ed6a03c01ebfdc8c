// What the fighter and level choices share: a row of choices stepped through with the direction (or
// tapped), and taken with "Punch" or "Jump".
#pragma once

#include <string>

#include "platform/math/vector.h"
#include "platform/scene/component.h"

namespace secret_mode {

enum class BUTTONSTATE;

class ChoiceRow : public Component {
public:
    int selected = 0;
    std::string selectSFX;
    std::string confirmSFX = "ButtonStart";

    // Wraps round at either end.
    void Select(int index);
    virtual void Confirm() = 0;

protected:
    virtual int Count() const = 0;
    virtual void Mark(int index, bool on) = 0;
    virtual void OnSelected() {}
    // A tap takes the chosen one, and chooses any other.
    void Tapped(int index);
    void PlayConfirm() const;

    bool confirmed = false;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDirection(Vec2 direction, bool doubleTapped);
    void OnAction(const std::string& action, BUTTONSTATE state);
    void PlaySelect() const;

    bool pushed = false;
};

}  // namespace secret_mode
