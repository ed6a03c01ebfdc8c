// Lists a scene's listeners. It need not choose among them: the one enabled last is the one that hears.
#pragma once

#include <vector>

#include "platform/scene/component.h"

class AudioListener;

class OneAudioListenerManager : public Component {
public:
    std::vector<Ref<AudioListener>> audioListeners;
};
