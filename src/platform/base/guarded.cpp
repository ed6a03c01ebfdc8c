/*
 * Rethrows the exception in flight to learn its type, so it must be called while one is being
 * handled.
 */
#include "platform/base/guarded.h"

#include "platform/base/log.h"
#include "platform/base/startup_error.h"

void ReportAbandonedCall(const Tracked* culprit) {
    try {
        throw;
    } catch (const StartupError&) {
        throw;
    } catch (const std::exception& fault) {
        Log::Error("{}: {}", culprit ? culprit->Describe() : "call-back", fault.what());
    }
}
