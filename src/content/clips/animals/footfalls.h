// For the beasts' clips: a gait that is heard at its own footfalls, rather than at the animator's guess.
#pragma once

#include <initializer_list>
#include <memory>

#include "content/clips/animals/animal_controller.h"

// The same gait, raising the footfall at each of `moments`.
inline ClipPtr WithFootfalls(const ClipPtr& gait, std::initializer_list<float> moments) {
    Clip clip = *gait;
    for (float moment : moments) clip.Raise(moment, controllers::FootfallEvent);
    return std::make_shared<const Clip>(std::move(clip));
}
