// Components that put a lighter texture on a model or a material on a small device. Scenes attach them; each
// acts once, at its start.
#pragma once

#include <vector>

#include "platform/render/material.h"
#include "platform/scene/component.h"

class Model;

class TextureSwitch : public Component {
public:
    TexturePtr lowQualityTexture;
    TexturePtr highQualityTexture;

protected:
    const TexturePtr& Choose(bool low) const { return low ? lowQualityTexture : highQualityTexture; }
};

// Changes that one model, not the others that share its material.
class TextureLoader : public TextureSwitch {
public:
    Ref<Model> renderer;

protected:
    void OnStart() override;
};

// The same, but it keeps its object across scenes.
class Optimize_Assets : public TextureLoader {
private:
    void OnStart() override;
};

// Changes the material itself, and with it everything that uses it. Only a tiny device gets the low texture.
class TextureQualityManager : public TextureSwitch {
public:
    MaterialPtr material;

private:
    void OnStart() override;
};

// Keeps its object across scenes, and changes that object's own model by the graphics memory alone.
class OptimizeTexture : public Component {
public:
    // Without this it leaves the model as it is.
    bool LowEndDevice = false;
    // Of equal length. A model has one texture, so only the last pair counts.
    std::vector<TexturePtr> highEndTexture;
    std::vector<TexturePtr> lowEndTexture;

private:
    void OnStart() override;
};
