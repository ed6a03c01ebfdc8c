// The base of sticks, pads and buttons: what the registry behind `controls.h` asks of them. One publishes
// only while it is running, and lets go when it is hidden or disabled.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/ui/pointer.h"
#include "platform/ui/widget_part.h"

class OnScreenControl : public WidgetPart, public PointerHandler {
public:
    virtual bool Publishes(std::string_view name) const = 0;
    // Of a name that it publishes. A button has none: it speaks through `control_registry::Hold`.
    virtual std::optional<float> Reading(std::string_view /*name*/) const { return {}; }
    // Comes to rest and forgets the finger on it.
    virtual void LetGo() = 0;

    // Once a frame, after the frame's touches have been delivered.
    virtual void OnInputRead() {}
    // Before any rule runs in that step.
    virtual void OnBeforePhysicsStep() {}

protected:
    void OnEnable() override;
    void OnDisable() override;
};

// The controls' and the runtime's side of `controls.h`.
namespace control_registry {

// One more, or one fewer, button holds that name, and pushes the axis of that name by `push`.
void Hold(const std::string& name, float push);
void Unhold(const std::string& name, float push);

// After the widgets have had the frame's touches.
void PublishFrame();
void BeginPhysicsStep();

}  // namespace control_registry
