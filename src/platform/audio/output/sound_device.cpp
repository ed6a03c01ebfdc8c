/*
 * Opens OpenAL on the default device or on a loopback one, and makes its context current, which
 * the voices' calls rely on. A real device plays by itself; the loopback one renders only in
 * `Pass`, into a buffer that grows until `TakeMix` empties it.
 */
#include "platform/audio/output/sound_device.h"

#include <utility>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alext.h>

#include "platform/base/log.h"
#include "platform/base/muted_standard_error.h"

namespace audio {
namespace {

// Pairs of key and value, ended by 0. Stereo floats make one frame the two floats of a `Vec2`.
constexpr ALCint LoopbackFormat[] = {ALC_FORMAT_CHANNELS_SOFT,
                                     ALC_STEREO_SOFT,
                                     ALC_FORMAT_TYPE_SOFT,
                                     ALC_FLOAT_SOFT,
                                     ALC_FREQUENCY,
                                     audio_system::MixRate,
                                     0};

}  // namespace

struct SoundDevice::Handles {
    bool Open(bool loopback) {
        const MutedStandardError muted;
        device = loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
        if (device) context = alcCreateContext(device, loopback ? LoopbackFormat : nullptr);
        // After a failure at any step, the destructor frees whatever was opened before it.
        return context && alcMakeContextCurrent(context);
    }

    ~Handles() {
        if (context) {
            // OpenAL wants a context released before it is destroyed, and its contexts gone before
            // the device closes.
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (device) alcCloseDevice(device);
    }

    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
};

SoundDevice::SoundDevice() : handles(std::make_unique<Handles>()) {}
SoundDevice::~SoundDevice() = default;

std::unique_ptr<SoundDevice> SoundDevice::Open(AudioOutput output) {
    if (output == AudioOutput::Silent) return nullptr;
    std::unique_ptr<SoundDevice> opened(new SoundDevice());
    opened->loopback = output == AudioOutput::Loopback;
    if (!opened->handles->Open(opened->loopback)) {
        Log::Warning("there is no audio device; playing without sound");
        return nullptr;
    }
    // Gains come with distance already in them.
    alDistanceModel(AL_NONE);
    return opened;
}

void SoundDevice::Pass(float seconds) {
    if (!loopback) return;
    // The fraction of a frame is carried over, so that the mix keeps pace with the clock: at 144
    // frames a second each call owes 306.25, renders 306 and leaves 0.25 for the next.
    owedFrames += static_cast<double>(seconds) * audio_system::MixRate;
    const int frames = static_cast<int>(owedFrames);
    if (frames == 0) return;
    owedFrames -= frames;
    mix.resize(mix.size() + frames);
    alcRenderSamplesSOFT(handles->device, &mix[mix.size() - frames], frames);
}

std::vector<Vec2> SoundDevice::TakeMix() { return std::exchange(mix, {}); }

}  // namespace audio
