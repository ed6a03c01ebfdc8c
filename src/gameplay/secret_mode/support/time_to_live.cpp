/*
 * Reads `LifeTime` once, at start, to schedule the object's end.
 */
#include "gameplay/secret_mode/support/time_to_live.h"

#include "platform/scene/spawn.h"

namespace secret_mode {

void TimeToLive::OnStart() { CallAfter(LifeTime, &TimeToLive::DestroyGO); }

void TimeToLive::DestroyGO() { Destroy(Self()); }

}  // namespace secret_mode
