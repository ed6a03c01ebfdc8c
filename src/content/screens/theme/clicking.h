// Gives a control its click. It sounds for a finger or a key, never when the rules work the control.
#pragma once

#include "platform/audio/audio.h"
#include "platform/ui/pointer.h"

namespace theme {

inline void PlayClick(float volume = 1) { Audio::Play("click", volume); }

template <class Base>
class Clicking : public Base {
public:
    void OnPointerClick(const Pointer& pointer) override {
        PlayClick();
        Base::OnPointerClick(pointer);
    }
};

}  // namespace theme
