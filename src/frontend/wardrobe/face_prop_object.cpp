/*
 * Announces every showing of a mask through one shared event.
 */
#include "frontend/wardrobe/face_prop_object.h"

void FacePropObject::OnEnable() { onEnabledEvent.Raise(*this); }
