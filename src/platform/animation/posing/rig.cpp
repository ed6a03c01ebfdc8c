/*
 * Channels split in two: those that pose a bone become joints, the others become properties.
 * `Drive` hands out a property's event, `Bind` then finds the objects and records their rest, and
 * after that each `WritePose` leaves its numbers in `values` for `WriteProperties` to read. Joints
 * are written without raising events, while properties may run listeners that come back into this
 * class.
 */
#include "platform/animation/posing/rig.h"

#include <utility>

#include "platform/animation/animator.h"

namespace animation {
namespace {

bool IsPose(const Channel& channel) {
    return channel.property != Clip::Property::Active && channel.property != Clip::Property::Value;
}

}  // namespace

Rig::Rig(const AnimatorController& controller) : controller(controller), mixer(controller) {
    for (size_t i = 0; i < controller.channels.size(); ++i) {
        if (!IsPose(controller.channels[i])) properties.push_back({i});
    }
}

// Comes before `Bind`, which reports a driven value that has no listeners by then. The pointer
// leads into `properties`, which is filled in the constructor and must not grow afterwards.
Event<float>* Rig::Drive(NameId name, float rest) {
    for (Property& property : properties) {
        const Channel& channel = controller.channels[property.channel];
        if (channel.property != Clip::Property::Value || NameId(channel.target) != name) continue;
        mixer.SetRest(property.channel, rest);
        return &property.driven;
    }
    return nullptr;
}

void Rig::Bind(const Animator& animator, BoneFinder& finder) {
    root = animator.Self();
    for (size_t i = 0; i < controller.channels.size(); ++i) {
        const Channel& channel = controller.channels[i];
        const Ref<Object> object = IsPose(channel) ? finder.Find(channel.target) : nullptr;
        if (!object) continue;
        const Vec3 rest =
            channel.property == Clip::Property::Scale ? object->LocalScale() : object->LocalPosition();
        // Clips hold offsets from this stance, so it has to be taken before the first pose is
        // written.
        joints.push_back({i, channel.property, object, rest, object->LocalRotation()});
    }
    for (Property& property : properties) BindProperty(property, animator, finder);
    for (size_t layer = 0; layer < controller.layers.size(); ++layer) BindMask(layer, finder);
}

void Rig::BindProperty(Property& property, const Animator& animator, BoneFinder& finder) {
    const Channel& channel = controller.channels[property.channel];
    if (channel.property == Clip::Property::Active) {
        property.object = finder.Find(channel.target);
        mixer.SetRest(property.channel, property.object && property.object->IsShown());
    } else if (!property.driven.HasListeners()) {
        Log::Error("{}: nothing is bound to the driven value '{}'", animator.Describe(), channel.target);
    }
}

void Rig::BindMask(size_t layer, BoneFinder& finder) {
    const std::vector<std::string>& mask = controller.layers[layer].mask;
    // A layer without a mask keeps all its channels.
    if (mask.empty()) return;
    for (size_t i = 0; i < controller.channels.size(); ++i) {
        const Channel& channel = controller.channels[i];
        // A driven value has no object of its own and counts as the root's, so a masked layer
        // drives it only if the mask takes in the root.
        const Ref<Object> object =
            channel.property == Clip::Property::Value ? root : finder.Find(channel.target);
        const bool inside = std::ranges::any_of(mask, [&](const std::string& name) {
            const Ref<Object> top = finder.Find(name);
            return object && top && object->IsWithin(*top);
        });
        if (!inside) mixer.MaskOut(layer, i);
    }
}

void Rig::WritePose(std::span<const LayerPlayer> layers) {
    // Points into the mixer's own buffer, which the next mix overwrites.
    values = &mixer.Mix(layers);
    WriteJoints();
}

void Rig::WriteJoints() const {
    for (const Joint& joint : joints) {
        Object* object = joint.object.Ptr();
        if (!object) continue;
        const Vec4 value = (*values)[joint.channel];
        if (joint.property == Clip::Property::Rotation) {
            // The rest goes on the left, so the clip turns the bone about its axes at rest.
            // Positions add to the rest and scales multiply it: a rest scale of 2 with a value of
            // 1.5 gives 3.
            object->SetLocalRotation(joint.restRotation * Unpacked(value));
        } else if (joint.property == Clip::Property::Position) {
            object->SetLocalPosition(joint.restVector + Vec3(value));
        } else {
            object->SetLocalScale(joint.restVector * Vec3(value));
        }
    }
}

// `values` is read afresh for each, since a listener that hides the animator puts everything at rest.
void Rig::WriteProperties() {
    for (Property& property : properties) {
        // Fades leave fractions here: an object shown below and hidden by a layer of weight 0.6
        // gets 0.4, and is hidden.
        const float value = (*values)[property.channel].x;
        if (property.object) {
            // A clip may hide its own object, but its rest must not bring that back.
            const bool shown = value >= 0.5f;
            if (!shown || property.object != root) property.object->SetActive(shown);
        } else if (std::exchange(property.lastRaised, value) != value) {
            // Raised only on a change, and the first time for any number, since an empty optional
            // equals none. `lastRaised` is already updated here, so a listener that leads back
            // into this method does not raise the same value again.
            property.driven.Raise(value);
        }
    }
}

void Rig::ReturnToRest() {
    values = &mixer.Rest();
    WriteJoints();
    WriteProperties();
}

}  // namespace animation
