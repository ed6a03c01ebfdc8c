// A value that changes along a line of keys: a gun's recoil, a particle's size or colour over its life.
//
//     Curve kick{{0, 0}, {0.2f, 1}, {1, 0}};
#pragma once

#include <initializer_list>
#include <vector>

#include "platform/math/color.h"

template <class Value>
class Keys {
public:
    struct Key {
        float time;
        Value value;
    };

    Keys(Value constant = {}) : keys{{0, constant}} {}
    // In order of time, at least one.
    Keys(std::initializer_list<Key> keys) : keys(keys) {}

    // Straight from key to key; level before the first and after the last.
    Value operator()(float time) const {
        for (size_t next = 1; next < keys.size(); ++next) {
            const Key& from = keys[next - 1];
            const Key& to = keys[next];
            if (time < to.time) return Lerp(from.value, to.value, InverseLerp(from.time, to.time, time));
        }
        return keys.back().value;
    }

private:
    std::vector<Key> keys;
};

using Curve = Keys<float>;
using Gradient = Keys<Color>;
