/*
 * Keeps a single marker as `Instance` and shows its win effect, which a delayed `Hide` puts away
 * after `SparkleTime`.
 */
#include "gameplay/navigation/map_pointer.h"

#include "platform/scene/spawn.h"

void MapPointer::OnCreate() {
    if (Instance && Instance.Ptr() != this) {
        Self().Hide();
        Destroy(Self());
        return;
    }
    Instance = this;
}

void MapPointer::WinParticle() {
    if (!winParticle) return;
    winParticle->Show();
    CallAfter(SparkleTime, &MapPointer::Hide);
}

void MapPointer::Hide() {
    if (winParticle) winParticle->Hide();
}
