// What a padlock over a heads-up button says of what it keeps: the name and the picture that its offer shows.
#pragma once

#include <string>

#include "platform/scene/component.h"
#include "platform/ui/sprite.h"

class Lockinfo : public Component {
public:
    std::string LockName;
    Sprite Icon;
};
