// For a figure that borrows the clips of a fighter but none of its rules. An animator reports each clip event
// that nobody has thought of; one of these on the same object takes the fighter's events and does nothing.
#pragma once

#include <vector>

#include "platform/base/name_id.h"
#include "platform/scene/component.h"

class ClipEventSink : public Component {
protected:
    // The animator's clips need not raise them all.
    explicit ClipEventSink(std::vector<NameId> events) : events(std::move(events)) {}

private:
    void OnCreate() override;

    std::vector<NameId> events;
};

class AvoidNulReference : public ClipEventSink {
public:
    AvoidNulReference() : ClipEventSink({"SmashNow", "JumpBoolFalse"}) {}
};

class DummyFunctions : public ClipEventSink {
public:
    DummyFunctions()
        : ClipEventSink({"Check4Hit", "AddForce", "PlaySFX", "CamShake", "ShowDustEffectLand", "SmashNow",
                         "jumb", "JumpBoolFalse", "ShowDustEffectJump"}) {}
};

class DummyAnimationEventCallBacks : public ClipEventSink {
public:
    DummyAnimationEventCallBacks() : ClipEventSink({"CharacterAIAttackEvent", "StartExtraEffect"}) {}
};
