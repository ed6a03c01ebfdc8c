// Another way to answer a quest's call: the agent's cut scene, then the marker, then the roaming droids.
#pragma once

#include <string>

#include "platform/scene/component.h"

class QuestManager : public Component {
public:
    static constexpr float MarkerToDroids = 11;

    static inline Ref<QuestManager> Instance;

    void PickCall();
    // Sends "Quest" + the quest's number + `CurrentString`.
    void FirebaseMassage(const std::string& CurrentString);
    void enableDisablePLayerMirrorCamera(bool val);

private:
    void OnCreate() override { Instance = this; }
    Routine PickCallRoutine();
};
