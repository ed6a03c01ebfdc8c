/*
 * Sets the material's texture offset on physics steps, and disables itself when its object has no
 * model.
 */
#include "core/motion/scroll_uv_clouds.h"

#include "platform/base/time.h"
#include "platform/render/model.h"

void ScrollUV_Clouds::OnStart() {
    _myRenderer = Get<Model>();
    if (!_myRenderer) Disable();
}

void ScrollUV_Clouds::OnPhysicsStep() {
    if (!scroll || !_myRenderer || !_myRenderer->GetMaterial()) return;
    // Taken from the clock, not added up, so a layer that is switched back on jumps to where it
    // would have been. After 8 seconds at 0.25 the offset is 2.
    const float elapsed = static_cast<float>(Time::Now());
    _myRenderer->GetMaterial()->textureOffset = {elapsed * horizontalScrollSpeed,
                                                 elapsed * verticalScrollSpeed};
}
