#include "platform/render/atmosphere.h"

#include "platform/base/per_run.h"
#include "platform/scene/roster.h"
#include "platform/scene/spawn.h"

namespace {
Roster<Atmosphere>& Enabled() { return PerRun<Roster<Atmosphere>>(); }
}  // namespace

Atmosphere& Atmosphere::Current() {
    const Ref<Atmosphere> found = Find();
    return found ? *found : AddObject("Atmosphere").Add<Atmosphere>();
}

Ref<Atmosphere> Atmosphere::Find() {
    Atmosphere* last = nullptr;
    Enabled().ForEach([&](Atmosphere& each) { last = &each; });
    return last;
}

void Atmosphere::OnEnable() { Enabled().Add(*this); }
void Atmosphere::OnDisable() { Enabled().Remove(*this); }
