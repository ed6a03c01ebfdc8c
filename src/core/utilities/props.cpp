/*
 * Small reactions that run once per call; only the trigger spot keeps state, and a later enemy
 * simply replaces the earlier one.
 */
#include "core/utilities/props.h"

#include "core/helpers/helper_functions.h"
#include "core/tags.h"
#include "platform/physics/collider.h"
#include "platform/scene/spawn.h"

void RagDollResetter::OnDisable() { HelperFunctionsKV::ResetLocationPosition(Self()); }

void spawnParts::spawn() { Spawn(parts, Position(), Self().Rotation()).Show(); }

void Checker::OnTriggerEnter(Collider& other) {
    if (!other.HasTag(tags::Enemy)) return;
    IsOccopied = true;
    currentEnemy = other.Self();
}
