// The list of controls for the device in use: one row per binding of the input manager, made from the
// build's resource "Icons/Icon" (an object with an `Image` named "Icon" and a `Text` named "Label"), with the
// action's icon and "key  action". It is made again when the player changes device.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/ui/sprite.h"

namespace secret_mode {

class InputManager;
enum class INPUTTYPE;

class UIInputList : public Component {
public:
    static constexpr const char* RowResource = "Icons/Icon";

    Ref<InputManager> inputManager;
    // Where the rows go; this object when empty.
    Ref<Object> list;
    // By action; an action without one keeps the row's own picture.
    std::map<std::string, Sprite> actionIcons;
    // Shown in place of the rows on a touch screen, whose controls show themselves.
    Ref<Object> touchNote;

    // The rows, in the order of the bindings.
    const std::vector<Ref<Object>>& Rows() const { return rows; }
    void Rebuild();

private:
    void OnStart() override;
    void OnUpdate() override;

    std::vector<Ref<Object>> rows;
    int shownType = -1;
};

}  // namespace secret_mode
