// The receiver of a death clip's sound event, which the death cry already covers.
#pragma once

#include "platform/scene/component.h"

class CivilianDeath : public Component {
public:
    void PlaySFX() {}
};
