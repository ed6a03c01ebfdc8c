// The machine that the game runs on, and what the game asks of it.
#pragma once

#include <filesystem>
#include <optional>

// The defaults describe a roomy machine on mains power. Tools and tests keep them, so that a run does not
// depend on where it is made.
struct DeviceInfo {
    int systemMemoryMb = 8192;
    int graphicsMemoryMb = 4096;
    std::optional<float> batteryLevel;  // 0..1; empty when unknown

    // Asks the real machine.
    static DeviceInfo Probe();
};

namespace Device {

// Some rules count frames, so the game never runs faster than this.
inline constexpr int TopFrameRate = 60;

// As it was when the game started.
const DeviceInfo& Info();
// Where the game may keep files. It need not exist yet.
const std::filesystem::path& DataFolder();

int TargetFrameRate();
// Anything outside 1..`TopFrameRate` means the top rate.
void SetTargetFrameRate(int framesPerSecond);

void KeepScreenAwake();
// A short buzz, where the machine has anything to buzz with.
void Vibrate();

}  // namespace Device

// The runtime's side.
namespace device_state {
void Set(DeviceInfo info, std::filesystem::path dataFolder);
}
