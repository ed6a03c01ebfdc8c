/*
 * Logs one fixed debug line for each collision that begins.
 */
#include "world/props/hit_detector_test.h"

#include "platform/base/log.h"

void HitDetectorTest::OnCollisionEnter(const Collision& /*collision*/) {
    Log::Debug("COLLISION DETECTED SPINE COLLIDER");
}
