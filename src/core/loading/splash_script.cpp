/*
 * One component enables the other after a delay, and that one changes its texts and starts the
 * load while its bar fills by time alone, whatever the load's progress.
 */
#include "core/loading/splash_script.h"

#include "core/analytics/fb_analytics.h"
#include "core/loading/loading_bar.h"
#include "platform/base/time.h"
#include "platform/scene/scenes.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace {
constexpr float FillSeconds = 5;
constexpr float ActivationDelay = 3;
}  // namespace

void SplashScript::OnUpdate() {
    fillBar->SetFillAmount(fillBar->FillAmount() + Time::Delta() / FillSeconds);
    // Rounds up before formatting, so a fill of 0.412 reads "42%".
    percentLoadedText->SetText(Percentage(std::ceil(fillBar->FillAmount() * 100)));
}

Routine SplashScript::Load(int sceneIndex) {
    using namespace loading_texts;
    Time::SetScale(1);
    timepassStrings->SetText(First);
    co_await Seconds(SecondsEach);
    timepassStrings->SetText(Second);
    co_await Seconds(SecondsEach);
    // Comes after two waits of 0.1 seconds, long before the bar fills at about 5.
    Scenes::LoadAsync(sceneIndex);
    timepassStrings->SetText(Last);
}

void LoadingActivator::OnStart() { CallAfter(ActivationDelay, &LoadingActivator::Activate); }

void LoadingActivator::Activate() {
    FbAnalytics::Instance().LogEvent("SplashScreen_LirraRobot");
    m_splashScript->Enable();
}
