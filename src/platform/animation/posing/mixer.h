// Works out one animator's pose from its layers, as numbers: one for each channel of the controller.
#pragma once

#include <span>

#include "platform/animation/machine/layer_player.h"
#include "platform/math/rotation.h"

namespace animation {

// A quaternion (not of length 1), an offset, a factor, or one number in x. All mix in one loop.
using ChannelValues = std::vector<Vec4>;

inline Vec4 Packed(Quat rotation) { return {rotation.x, rotation.y, rotation.z, rotation.w}; }
inline Quat Unpacked(Vec4 value) { return {value.w, value.x, value.y, value.z}; }

class Mixer {
public:
    explicit Mixer(const AnimatorController& controller);

    // What a channel holds where no clip has a track for it.
    void SetRest(size_t channel, float value) { rest[channel].x = value; }
    const ChannelValues& Rest() const { return rest; }
    void MaskOut(size_t layer, size_t channel) { maskedOut[layer].push_back(channel); }

    // Valid until the next call.
    const ChannelValues& Mix(std::span<const LayerPlayer> layers);

private:
    void SampleLayer(const LayerPlayer& layer, ChannelValues& into);
    void SampleState(const Playback& playback, ChannelValues& into);
    void SampleClip(const PlacedClip& placed, double time, ChannelValues& into) const;
    void Cover(ChannelValues& under, const ChannelValues& over, float share) const;

    const std::vector<Channel>& channels;
    std::vector<std::vector<size_t>> maskedOut;
    ChannelValues rest;
    // Kept so that no frame allocates.
    ChannelValues result, layerValues, stateValues, clipValues;
};

}  // namespace animation
