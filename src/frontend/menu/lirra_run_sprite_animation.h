// A flip-book: puts its pictures into an image one after the other, five a second, round and round.
#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/routine.h"
#include "platform/ui/sprite.h"

class Image;

class LirraRunSpriteAnimation : public Component {
public:
    std::vector<Sprite> AnimationSprits;
    Ref<Image> image;
    int count = 0;

private:
    void OnEnable() override;
    Routine Flip();
};
