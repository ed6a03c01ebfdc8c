// A running platform that can draw its scene, for tests that read pixels.
//
//     TakePicture();
//     EXPECT_THAT(PixelAt(Screen::Center()), LooksLike(red));
#pragma once

#include "platform/render/graphics.h"
#include "platform/render/png.h"
#include "platform/render/screen.h"
#include "platform/render/window.h"
#include "support/platform_test.h"

inline void PrintTo(Color color, std::ostream* out) { glm::PrintTo(color.Channels(), out); }

MATCHER_P(LooksLike, expected, "") { return Distance(arg.Channels(), expected.Channels()) < 0.03f; }

class PictureTest : public PlatformTest {
protected:
    // Draws the scene as it stands, at the screen's size, into `picture`. No frame runs.
    DrawStats TakePicture(const Overlay& overlay = {}) {
        if (!window || window->Size() != Screen::Size()) OpenWindow();
        DrawStats stats;
        runtime->Redraw([&] { stats = graphics->Draw(overlay); });
        picture = graphics->Capture();
        return stats;
    }

    Color PixelAt(Vec2 screenPoint) const {
        const IVec2 at = glm::clamp(IVec2(screenPoint), IVec2(0), picture.Size() - 1);
        const Rgba8 pixel = picture.At(at.x, picture.Size().y - 1 - at.y);
        return Color::Hex(pixel[0] << 16 | pixel[1] << 8 | pixel[2]);
    }

    // Closes the one before, and with it all that was uploaded.
    void OpenWindow() {
        graphics.reset();
        window.emplace(WindowConfig{.size = Screen::Size(), .mode = WindowMode::Hidden});
        graphics.emplace(*window);
    }

    std::optional<Window> window;
    std::optional<Graphics> graphics;
    Bitmap picture;
};
