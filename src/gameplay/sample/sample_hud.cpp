#include "gameplay/sample/sample_hud.h"

#include "gameplay/sample/sample_names.h"
#include "platform/base/time.h"
#include "platform/scene/scenes.h"
#include "platform/storage/settings.h"
#include "platform/ui/text.h"

void SampleHud::Open(Ref<Object> dialog) {
    openDialog = dialog;
    openDialog->Show();
    Time::SetScale(0);
}

void SampleHud::Resume() {
    openDialog->Hide();
    Time::SetScale(1);
}

void SampleHud::Restart() {
    Resume();
    Scenes::Load(Scenes::CurrentIndex());
}

void SampleHud::OnUpdate() { CoinsText->SetText(std::to_string(Settings::GetInt(keys::SampleCoins))); }
