// Where the line runs between a device that gets the light assets and one that gets the full ones. The
// quality switches ask here. The limits differ on purpose, also in whether the limit itself counts.
#pragma once

namespace device_memory {

// System or graphics memory is below 2048 MB.
bool IsSmall();
// System or graphics memory is 30 MB or less.
bool IsTiny();
// 2048 MB or less.
bool IsShortOfSystemMemory();
// 1024 MB or less.
bool IsShortOfGraphicsMemory();

}  // namespace device_memory
