/*
 * Sends one probe and waits for it frame by frame; `haveNet` stays false until that has succeeded.
 */
#include "core/launch/internet_checker.h"

#include "core/singletons/keep_first.h"
#include "platform/services/web/web.h"

void InternetChecker::OnEnable() { KeepFirst(Instance, *this); }

Routine InternetChecker::Probe() {
    const DownloadPtr request = Web::Probe();
    while (!request->done) co_await NextFrame();
    haveNet = request->Succeeded();
}
