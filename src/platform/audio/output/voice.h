// One of the device's few channels, lent to one sound at a time. A short clip plays from a buffer that is
// kept for the run; a long one streams from its file, a piece at a time.
#pragma once

#include <array>
#include <map>

#include "platform/audio/playback.h"
#include "platform/math/vector.h"

namespace audio {

// A playback as the listener hears it in this frame.
struct HeardSound {
    Playback playback;
    float gain = 1;
    Vec3 direction;  // in the listener's own space; zero when flat
};

// The samples of the short clips that have been heard so far.
class ClipBuffers {
public:
    ClipBuffers() = default;
    ClipBuffers(const ClipBuffers&) = delete;
    ~ClipBuffers();

    unsigned Of(AudioClip clip);

private:
    std::map<std::string_view, unsigned> buffers;
};

class Voice {
public:
    Voice();
    Voice(const Voice&) = delete;
    ~Voice();

    // 0 while it is free.
    uint64_t PlaybackId() const { return playbackId; }
    // How long it has been free.
    float IdleSeconds() const { return idleSeconds; }

    void Start(const HeardSound& sound, ClipBuffers& buffers);
    void Follow(const HeardSound& sound);
    // Each frame that it has no sound. It fades before it stops, since a sudden stop clicks.
    void Rest(float seconds);

private:
    // Enough to play on through the loading of a scene.
    static constexpr int StreamPieces = 6;
    static constexpr float PieceSeconds = 0.5f;

    void Stop();
    void Feed(const Playback& playback);

    unsigned source = 0;
    uint64_t playbackId = 0;
    float idleSeconds = Infinity;

    bool streaming = false;
    std::array<unsigned, StreamPieces> pieces{};  // queued in turn
    int nextPiece = 0;
    int nextFrame = 0;
};

}  // namespace audio
