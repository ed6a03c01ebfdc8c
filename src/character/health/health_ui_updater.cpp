/*
 * Finds the health at start and sets the image's fill from it; a missing part or a zero maximum
 * leaves the image alone.
 */
#include "character/health/health_ui_updater.h"

#include "character/health/health.h"
#include "platform/scene/object.h"
#include "platform/ui/image.h"

namespace Zorvik {

void HealthUIUpdater::OnStart() { health = Get<Health>(); }

void HealthUIUpdater::OnLateUpdate() {
    if (health && healthUI && health->maxHealth > 0) {
        healthUI->SetFillAmount(health->currentHealth / health->maxHealth);
    }
}

}  // namespace Zorvik
