// The bones of the serpent skeleton: the snake now, and any other beast without legs later. A chain of
// vertebrae runs each way from the body's middle: forwards to the neck and the head, backwards to the tail's
// tip. Each bone carries the length of spine beyond its joint, so turning one swings all that lies past it.
#pragma once

namespace serpent::bones {
// The middle of the body, the root of both chains; it stays on the ground when the front rears.
inline constexpr const char* Body = "Body";
// From the body forwards, the first next to it.
inline constexpr int ForeCount = 6;
inline constexpr const char* Fore[ForeCount] = {"Fore1", "Fore2", "Fore3", "Fore4", "Fore5", "Fore6"};
inline constexpr const char* Neck = "Neck";
inline constexpr const char* Head = "Head";
inline constexpr const char* Jaw = "Jaw";
// Flaps on the neck that spread sideways: a cobra's hood.
inline constexpr const char* RightHood = "RightHood";
inline constexpr const char* LeftHood = "LeftHood";
// From the body backwards, to the tip.
inline constexpr int TailCount = 8;
inline constexpr const char* Tail[TailCount] = {"Tail1", "Tail2", "Tail3", "Tail4",
                                                "Tail5", "Tail6", "Tail7", "Tail8"};
}  // namespace serpent::bones
