// A developer's tool: photographs an object, alone on a plain ground, into the folder "Screenshots" of the
// data folder. Bind a button to `TakeScreenshot`. In a run that draws nothing it only warns.
#pragma once

#include <filesystem>

#include "platform/render/texture.h"
#include "platform/scene/component.h"

class Image;

class ScreenShotHelper : public Component {
public:
    // It may be hidden.
    Ref<Object> currentGameObject;
    // One picture of each of its children, in place of one of the whole.
    bool isMultipleObject = false;
    // Optional: shows the latest picture.
    Ref<Image> testImage;

    // The latest picture, and the file that was last written.
    TexturePtr lastScreenshot;
    std::filesystem::path ScreenShotPath;

    // Each file is named after its object, and replaces an older one of that name.
    void TakeScreenshot();

private:
    void Shoot(Object& subject, const std::filesystem::path& file);
};
