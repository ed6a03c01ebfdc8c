/*
 * Reads the machine's memory and battery through SDL, and holds that reading, the data folder and
 * the frame rate for one run. The getters return defaults until `device_state::Set` has filled the
 * state. The haptic subsystem starts with the first `Vibrate`, not before.
 */
#include "platform/device/device.h"

#include <SDL.h>

#include "platform/base/per_run.h"

namespace {

constexpr float BuzzStrength = 0.6f;
constexpr int BuzzMs = 200;

class Vibrator {
public:
    Vibrator() : started(SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0) {
        if (started && SDL_NumHaptics() > 0) motor = SDL_HapticOpen(0);
        if (motor) SDL_HapticRumbleInit(motor);
    }
    Vibrator(const Vibrator&) = delete;
    // The device closes before its subsystem. SDL counts starts, so only a start that succeeded is
    // matched by a quit.
    ~Vibrator() {
        if (motor) SDL_HapticClose(motor);
        if (started) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    }

    void Buzz() {
        if (motor) SDL_HapticRumblePlay(motor, BuzzStrength, BuzzMs);
    }

private:
    bool started;
    SDL_Haptic* motor = nullptr;
};

struct State {
    DeviceInfo info;
    std::filesystem::path dataFolder;
    int targetFrameRate = Device::TopFrameRate;
};

}  // namespace

DeviceInfo DeviceInfo::Probe() {
    DeviceInfo info;
    info.systemMemoryMb = SDL_GetSystemRAM();
    // OpenGL ES cannot be asked. Phones and built-in graphics share the system's memory, commonly up to half.
    info.graphicsMemoryMb = info.systemMemoryMb / 2;
    int percent = -1;
    SDL_GetPowerInfo(nullptr, &percent);
    // A percentage still below zero means unknown and leaves the level empty; 55 becomes 0.55.
    if (percent >= 0) info.batteryLevel = percent / 100.f;
    return info;
}

namespace Device {

const DeviceInfo& Info() { return PerRun<State>().info; }
const std::filesystem::path& DataFolder() { return PerRun<State>().dataFolder; }

int TargetFrameRate() { return PerRun<State>().targetFrameRate; }

void SetTargetFrameRate(int framesPerSecond) {
    const bool possible = framesPerSecond >= 1 && framesPerSecond <= TopFrameRate;
    PerRun<State>().targetFrameRate = possible ? framesPerSecond : TopFrameRate;
}

void KeepScreenAwake() { SDL_DisableScreenSaver(); }
void Vibrate() { PerRun<Vibrator>().Buzz(); }

}  // namespace Device

void device_state::Set(DeviceInfo info, std::filesystem::path dataFolder) {
    // Replaces the whole state, so the target frame rate goes back to the top rate as well.
    PerRun<State>() = {info, std::move(dataFolder)};
}
