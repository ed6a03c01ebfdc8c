// On anything that the attraction attack can seize: the glow that wraps it while it is held and flung. It
// goes out whenever its object is switched off, so a target reused from a pool never comes back glowing.
//
//     auto& held = enemy.Add<EnemyAttrectionEffect>();
//     held._EnemyAttrectionEffect = enemy.AddHiddenChild("Held", effects::AttractionHold);
#pragma once

#include "platform/scene/component.h"

class EnemyAttrectionEffect : public Component {
public:
    Ref<Object> _EnemyAttrectionEffect;

    void Effect(bool val);

private:
    void OnDisable() override { Effect(false); }
};
