// Draws the scene and the overlay into a window. Meshes and textures are uploaded when first drawn and freed
// when they are gone, so content may keep them across runs and windows.
//
//     runtime.RunFrame(seconds, [&] { graphics.Draw(overlay); });
//     window.Present();
#pragma once

#include <memory>

#include "platform/render/overlay.h"

class Window;

struct DrawStats {
    int triangles = 0;
    int drawCalls = 0;
};

class Graphics {
public:
    // The window must outlast it.
    explicit Graphics(Window& window);
    ~Graphics();

    // Every enabled camera, then the overlay. Where no camera draws, the screen is black.
    DrawStats Draw(const Overlay& overlay = {});
    // What `Draw` drew; ask before the window presents it.
    Bitmap Capture() const;
    // Waits until the picture is complete, for timing it.
    void Finish() const;

private:
    struct Parts;

    Window& window;
    std::unique_ptr<Parts> parts;
};
