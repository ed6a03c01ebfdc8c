/*
 * Folds the layers, in order, into `result`, which starts as the rest pose. A layer is built up
 * from its stack of playbacks, and a playback from its weighted clips, with `Cover` laying each
 * over what came before. The buffers are shared members, so a sampler may read `result` but must
 * write to a buffer of its own level.
 */
#include "platform/animation/posing/mixer.h"

namespace animation {
namespace {

Vec4 Unchanged(Clip::Property property) {
    if (property == Clip::Property::Rotation) return Packed(NoRotation);
    return Vec4(property == Clip::Property::Scale ? 1 : 0);
}

}  // namespace

Mixer::Mixer(const AnimatorController& controller)
    : channels(controller.channels), maskedOut(controller.layers.size()) {
    for (const Channel& channel : channels) rest.push_back(Unchanged(channel.property));
    result = layerValues = stateValues = clipValues = rest;
}

const ChannelValues& Mixer::Mix(std::span<const LayerPlayer> layers) {
    result = rest;
    for (size_t i = 0; i < layers.size(); ++i) {
        const LayerPlayer& layer = layers[i];
        const bool idle = layer.Stack().size() == 1 && layer.Top().Played().clips.empty();
        if (idle || layer.weight == 0) continue;
        SampleLayer(layer, layerValues);
        // Takes the value from below, so that covering changes nothing in this channel, whatever
        // the layer's weight.
        for (size_t channel : maskedOut[i]) layerValues[channel] = result[channel];
        Cover(result, layerValues, layer.weight);
    }
    return result;
}

void Mixer::SampleLayer(const LayerPlayer& layer, ChannelValues& into) {
    for (const Playback& playback : layer.Stack()) {
        SampleState(playback, stateValues);
        Cover(into, stateValues, playback.Cover());
    }
}

void Mixer::SampleState(const Playback& playback, ChannelValues& into) {
    const std::vector<PlacedClip>& clips = playback.Played().clips;
    // A state without clips shows what the layers below have made, so fading into it fades this
    // layer out.
    if (clips.empty()) into = result;
    float weightSoFar = 0;
    for (size_t i = 0; i < clips.size(); ++i) {
        const float weight = playback.Weight(i);
        if (weight == 0) continue;
        weightSoFar += weight;
        SampleClip(clips[i], playback.Time(), clipValues);
        // Gives the weighted mean without a second pass: weights 0.5, 0.3 and 0.2 cover by 1,
        // 0.375 and 0.2. The first share is 1, which also overwrites what the buffer held.
        Cover(into, clipValues, weight / weightSoFar);
    }
}

void Mixer::SampleClip(const PlacedClip& placed, double time, ChannelValues& into) const {
    into = rest;
    const float phase = placed.clip->Phase(time);
    // Runs beside the clip's tracks, so both must be in the same order.
    const size_t* channel = placed.channels.data();
    for (const Clip::PropertyTrack& each : placed.clip->Tracks()) {
        const Vec3 value = each.track(phase);
        into[*channel++] = each.property == Clip::Property::Rotation ? Packed(Euler(value)) : Vec4(value, 0);
    }
}

void Mixer::Cover(ChannelValues& under, const ChannelValues& over, float share) const {
    if (share >= 1) {
        under = over;
        return;
    }
    for (size_t i = 0; i < under.size(); ++i) {
        // A quaternion and its negative are the same rotation, so the nearer of the two is mixed
        // in; otherwise they could cancel out.
        const bool longWayRound =
            channels[i].property == Clip::Property::Rotation && glm::dot(under[i], over[i]) < 0;
        under[i] += ((longWayRound ? -over[i] : over[i]) - under[i]) * share;
    }
}

}  // namespace animation
