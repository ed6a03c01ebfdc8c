// Draws the scene and the overlay into a window. Meshes and textures are uploaded when first drawn and freed
// when they are gone, so content may keep them across runs and windows.
//
//     runtime.RunFrame(seconds, [&] { graphics.Draw(overlay); });
//     window.Present();
#pragma once

#include <memory>

#include "platform/base/ref.h"
#include "platform/render/overlay.h"

class Camera;
class Window;

struct DrawStats {
    int triangles = 0;
    int drawCalls = 0;
};

// The copies that GL keeps, as of the last picture.
struct GLHoldings {
    int meshes = 0;
    int textures = 0;
};

class Graphics : public Tracked {
public:
    // Empty in a run that draws nothing.
    static inline Ref<Graphics> Instance;

    // The window must outlast it.
    explicit Graphics(Window& window);
    ~Graphics() override;

    // Every enabled camera, then the overlay. Where no camera draws, the screen is black.
    DrawStats Draw(const Overlay& overlay = {});
    // What `Draw` drew; ask before the window presents it.
    Bitmap Capture() const;
    // What a camera sees at this moment, opaque. Its `Viewport` must be whole; it need not be enabled.
    // This waits for the graphics card, so it is for tools.
    Bitmap Photograph(const Camera& camera);
    // Waits until the picture is complete, for timing it.
    void Finish() const;
    GLHoldings Holdings() const;

private:
    struct Parts;

    Window& window;
    std::unique_ptr<Parts> parts;
};
