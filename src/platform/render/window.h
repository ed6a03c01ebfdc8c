// The window and its GL context. A program or a test opens one, then a `Graphics` on it; there is never more
// than one at a time. While it is open, `Screen::Size` follows it.
#pragma once

#include <memory>
#include <string>

#include "platform/math/vector.h"

enum class WindowMode {
    Resizable,
    Fullscreen,  // at the display's own size
    Hidden       // needs no display: for tools and tests
};

struct WindowConfig {
    std::string title;
    IVec2 size{1280, 720};
    WindowMode mode = WindowMode::Resizable;
};

class Window {
public:
    // Throws a `StartupError` where there is no display or no OpenGL ES 3.
    explicit Window(const WindowConfig& config);
    ~Window();

    // In pixels.
    IVec2 Size() const;
    // Shows what was drawn. On a graphics card it waits for the display, whose rate may be above 60.
    void Present();

private:
    struct Video;
    struct Surface;

    std::unique_ptr<Video> video;
    std::unique_ptr<Surface> surface;
};
