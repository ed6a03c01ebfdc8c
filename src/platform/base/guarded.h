// The fence round every call from the platform into the game: a call-back that throws is logged and
// abandoned, and the frame goes on.
#pragma once

#include "platform/base/ref.h"

// Logs the exception being handled, naming `culprit` when there is one. Rethrows a `StartupError`.
void ReportAbandonedCall(const Tracked* culprit);

template <class Call>
void Guarded(const Tracked* culprit, Call&& call) {
    try {
        call();
    } catch (const std::exception&) {
        ReportAbandonedCall(culprit);
    }
}
