// Lets one piece of music be heard at a time. Many rules switch music on without knowing what else is
// playing (a boss wakes during a fight, a pause ends during either), so content ranks the pieces here.
#pragma once

#include <vector>

#include "platform/scene/component.h"

class AudioSource;

class MusicPriority : public Component {
public:
    // Those after the first that is playing are muted, and run on unheard.
    std::vector<Ref<AudioSource>> Pieces;

private:
    void OnLateUpdate() override;
};
