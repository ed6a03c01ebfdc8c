// Components that give images a lighter sprite on a small device. Scenes attach them; each acts once, at its
// start.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/ui/sprite.h"

class Image;

// Keeps its object across scenes.
class SpriteLoader : public Component {
public:
    Sprite lowQualitySprite;
    Sprite highQualitySprite;
    std::vector<Ref<Image>> image;

private:
    void OnStart() override;
};

using SpriteAtlas = std::map<std::string, Sprite>;

// Takes the sprite "SpriteName" out of one of two atlases.
class SptieLoader : public Component {
public:
    SpriteAtlas lowQualityAtlas;
    SpriteAtlas highQualityAtlas;
    // On a world canvas, for a sprite that stands in the scene.
    Ref<Image> spriteRenderer;

private:
    void OnStart() override;
};
