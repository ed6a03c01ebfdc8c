// How a surface is drawn. Materials are shared: a change shows on everything that uses it.
#pragma once

#include <memory>

#include "platform/render/texture.h"

enum class Blend { Opaque, Alpha, Additive };

// The drawn colour is the vertex's times `color` times the texture's.
struct Material {
    Color color;
    TexturePtr texture;
    Vec2 textureOffset;
    Blend blend = Blend::Opaque;
    bool lit = true;
    bool fogged = true;
    bool twoSided = false;
    // Below 1, only the part whose first texture coordinate is less than this is drawn: a rope paying out.
    float progress = 1;
};

using MaterialPtr = std::shared_ptr<Material>;

// `MakeMaterial({.color = gold, .blend = Blend::Additive, .lit = false})`
inline MaterialPtr MakeMaterial(Material material = {}) {
    return std::make_shared<Material>(std::move(material));
}
