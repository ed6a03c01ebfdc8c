#include "gameplay/components/deactive_delay_cash.h"

void DeactiveDelayCash::OnDisable() {
    LifeTime = _LifeTime;
    // Only the showing that is ending may hide it.
    StopRoutines();
}

Routine DeactiveDelayCash::Deactivate() {
    co_await RealSeconds(LifeTime);
    Hide();
}
