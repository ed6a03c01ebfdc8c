/*
 * Switches the glow object, or does nothing when none is set.
 */
#include "combat/specials/beams/enemy_attrection_effect.h"

#include "platform/scene/object.h"

void EnemyAttrectionEffect::Effect(bool val) {
    if (_EnemyAttrectionEffect) _EnemyAttrectionEffect->SetActive(val);
}
