/*
 * Keeps a per-run roster of the enabled drawables and answers whether some enabled camera has one
 * in view.
 */
#include "platform/render/drawable.h"

#include "platform/base/per_run.h"
#include "platform/render/camera.h"

bool Drawable::IsVisible() const { return IsRunning() && Camera::AnySees(WorldBounds(), Self().GetLayer()); }

Roster<Drawable>& Drawable::Running() { return PerRun<Roster<Drawable>>(); }

void Drawable::OnEnable() { Running().Add(*this); }
void Drawable::OnDisable() { Running().Remove(*this); }
