// Joins the channels of a controller to the objects and listeners of one animator, and writes poses to them.
#pragma once

#include "platform/animation/posing/bone_finder.h"
#include "platform/animation/posing/mixer.h"
#include "platform/base/event.h"

namespace animation {

class Rig {
public:
    explicit Rig(const AnimatorController& controller);

    // Null when no clip drives a value of that name.
    Event<float>* Drive(NameId name, float rest);
    // Finds the targets, and takes how they stand now as their rest.
    void Bind(const Animator& animator, BoneFinder& finder);

    // Positions, rotations and scales. No game code runs.
    void WritePose(std::span<const LayerPlayer> layers);
    // The rest of what the last `WritePose` worked out: showing, hiding and driven values. Game code runs.
    void WriteProperties();
    bool HasProperties() const { return !properties.empty(); }
    void ReturnToRest();

private:
    struct Joint {
        size_t channel;
        Clip::Property property;
        Ref<Object> object;
        Vec3 restVector;
        Quat restRotation;
    };

    // Either an object to show and hide, or a driven value.
    struct Property {
        size_t channel;
        Ref<Object> object;
        Event<float> driven;
        std::optional<float> lastRaised;
    };

    void BindProperty(Property& property, const Animator& animator, BoneFinder& finder);
    void BindMask(size_t layer, BoneFinder& finder);
    void WriteJoints() const;

    const AnimatorController& controller;
    Mixer mixer;
    const ChannelValues* values = &mixer.Rest();
    std::vector<Joint> joints;
    std::vector<Property> properties;
    Ref<Object> root;
};

}  // namespace animation
