// Leaves for another scene behind the fader: darkens the screen for `fadeTime` and then loads by name.
#pragma once

#include <string>

#include "platform/scene/component.h"

namespace secret_mode {

class UIFader;

class UISceneLoader : public Component {
public:
    // The `UIManager`'s when empty.
    Ref<UIFader> fader;
    float fadeTime = .4f;

    void LoadScene(const std::string& sceneName);
    bool IsLoading() const { return loading; }

private:
    Routine LoadAfterFade(std::string sceneName);

    bool loading = false;
};

}  // namespace secret_mode
