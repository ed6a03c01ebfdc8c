/*
 * Compares the reported system and graphics memory with fixed limits, either through the lesser of
 * the two or one at a time.
 */
#include "core/quality/device_memory.h"

#include <algorithm>

#include "platform/device/device.h"

namespace device_memory {
namespace {

constexpr int SmallMb = 2048;
constexpr int TinyMb = 30;
constexpr int LittleGraphicsMb = 1024;

int LesserMemoryMb() { return std::min(Device::Info().systemMemoryMb, Device::Info().graphicsMemoryMb); }

}  // namespace

// With 4096 MB of system and 1024 MB of graphics memory a device is small; with exactly 2048 MB of
// both it is not.
bool IsSmall() { return LesserMemoryMb() < SmallMb; }
bool IsTiny() { return LesserMemoryMb() <= TinyMb; }
bool IsShortOfSystemMemory() { return Device::Info().systemMemoryMb <= SmallMb; }
bool IsShortOfGraphicsMemory() { return Device::Info().graphicsMemoryMb <= LittleGraphicsMb; }

}  // namespace device_memory
