/*
 * Scales the turn by the frame's length, so the speed does not depend on the frame rate.
 */
#include "core/motion/rotator.h"

#include "platform/base/time.h"
#include "platform/scene/object.h"

void Rotator::OnUpdate() { Self().Turn({0, Speed * Time::Delta(), 0}); }
