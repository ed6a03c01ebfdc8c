// Builds its object from a template the first time the object is active: for what most objects never show,
// such as a corpse or a thrown double, so that it costs nothing until then.
//
//     corpse.Add<BuiltWhenShown>([look](Object& body) { body.Add<Model>(look); });  // corpse still hidden
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/template.h"

class BuiltWhenShown : public Component {
public:
    explicit BuiltWhenShown(Template build) : build(std::move(build)) {}

private:
    // Components of an object that is not active wait for its first activation, and so does this.
    void OnCreate() override { build.ApplyTo(Self()); }

    Template build;
};
