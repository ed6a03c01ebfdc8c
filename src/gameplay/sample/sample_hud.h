// The sample scene's coin count, and what its dialogs do.
#pragma once

#include "platform/scene/component.h"

class Text;

class SampleHud : public Component {
public:
    Ref<Text> CoinsText;

    // The game stands still while a dialog is open.
    void Open(Ref<Object> dialog);
    void Resume();
    void Restart();

private:
    void OnUpdate() override;

    Ref<Object> openDialog;
};
