// The rule of every manager that lasts across scenes: the first one stays, and a later copy goes.
//
//     void GlobalTimer::OnCreate() { KeepFirst(Instance, *this); }
#pragma once

#include "platform/scene/spawn.h"

// False for a copy. That is hidden at once, or it would start and run until the end of the frame.
template <class T>
bool KeepFirst(Ref<T>& instance, T& newcomer) {
    Object& object = newcomer.Self();
    if (instance && instance.Ptr() != &newcomer) {
        object.Hide();
        Destroy(object);
        return false;
    }
    instance = newcomer;
    KeepAcrossScenes(object);
    return true;
}
