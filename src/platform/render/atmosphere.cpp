#include "platform/render/atmosphere.h"

#include "platform/base/per_run.h"
#include "platform/scene/find.h"
#include "platform/scene/roster.h"
#include "platform/scene/spawn.h"

namespace {
Roster<Atmosphere>& Enabled() { return PerRun<Roster<Atmosphere>>(); }
}  // namespace

Atmosphere& Atmosphere::Current() {
    if (const Ref<Atmosphere> found = Find()) return *found;
    // In a scene that is still being built, it is there but not yet running.
    const Ref<Atmosphere> waiting = FindComponent<Atmosphere>();
    return waiting && waiting->IsEnabled() ? *waiting : AddObject("Atmosphere").Add<Atmosphere>();
}

Ref<Atmosphere> Atmosphere::Find() {
    Atmosphere* last = nullptr;
    Enabled().ForEach([&](Atmosphere& each) { last = &each; });
    return last;
}

void Atmosphere::OnEnable() { Enabled().Add(*this); }
void Atmosphere::OnDisable() { Enabled().Remove(*this); }
