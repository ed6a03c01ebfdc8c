/*
 * Matches the target's shown state to the predicate on every update; an unset predicate counts as
 * false.
 */
#include "content/screens/quest/shown_while.h"

#include "platform/scene/object.h"

void ShownWhile::OnUpdate() {
    const bool shown = holds && holds();
    if (target && target->IsShown() != shown) target->SetActive(shown);
}
