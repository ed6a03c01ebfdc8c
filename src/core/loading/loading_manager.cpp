/*
 * Enabling rewinds the bar and the once-only flag, and updates then fill it until the panel either
 * loads the chosen scene or hides itself.
 */
#include "core/loading/loading_manager.h"

#include "core/analytics/fb_analytics.h"
#include "platform/base/time.h"
#include "platform/scene/scenes.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

loadingManager& loadingManager::In(const Object& loader) { return *loader.Child(0)->Get<loadingManager>(); }

// Call this before the bar is full. Nothing here clears the flag again, so a panel once aimed
// stays aimed when it is shown another time.
void loadingManager::AimAt(GameScene scene) {
    IsNextScen = true;
    NextScen = scene;
}

void loadingManager::OnEnable() {
    currentLoadingTime = 0;
    isload = false;
    // Or a panel that is shown again would open on the last time's "100%".
    slider->SetValue(0);
}

void loadingManager::OnStart() {
    LoadingInfo->SetActive(ishowLoadingInfo);
    if (ishowLoadingInfo) StartRoutine(ShowTexts());
    FbAnalytics::Instance().LogEvent(LoadingFireBaseEvent);
}

void loadingManager::OnUpdate() {
    FillBar();
    // The exchange sets the flag as it tests it, so the outcome runs once per enable although
    // updates may go on while the scene loads.
    if (!IsFull() || std::exchange(isload, true)) return;
    if (IsNextScen) return Scenes::LoadAsync(NameOf(NextScen));
    Hide();
    if (NextPanal) NextPanal->Hide();
}

Routine loadingManager::ShowTexts() {
    using namespace loading_texts;
    Time::SetScale(1);
    for (const char* text : std::array{First, Second, Last}) {
        LoadingText->SetText(text);
        co_await Seconds(SecondsEach);
    }
}
