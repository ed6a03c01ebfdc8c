// The sample scene's coin count, and what its dialogs do.
#pragma once

#include "platform/scene/component.h"

class Text;

class SampleHud : public Component {
public:
    static constexpr int AdvertReward = 100;

    Ref<Text> CoinsText;
    Ref<Object> NoAdvertNotice;

    // The game stands still while a dialog is open.
    void Open(Ref<Object> dialog);
    void Resume();
    void Restart();
    void WatchAdvert();

private:
    void OnStart() override;
    void OnUpdate() override;
    void PayForAdvert();

    Ref<Object> openDialog;
};
