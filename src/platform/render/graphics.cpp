/*
 * Draws a picture in a fixed order: the sun's shadow map, the cameras that fill textures, those on
 * the screen, then the overlay on top. Textures come before the screen, so that whatever shows
 * them there has this picture's contents. The passes live in `Parts` and share one device.
 * `Capture` and `Photograph` both read back whatever framebuffer is bound.
 */
#include "platform/render/graphics.h"

#include "platform/render/camera.h"
#include "platform/render/gl/camera_pass.h"
#include "platform/render/gl/overlay_pass.h"
#include "platform/render/gl/target.h"
#include "platform/render/window.h"

namespace {

constexpr int SamplesInStills = 4;

bool CoversScreen(const Camera* camera) {
    return !camera->Target() && camera->Behind != Backdrop::None && camera->Viewport == Rect{{0, 0}, {1, 1}};
}

Bitmap ReadBoundTarget(IVec2 size) {
    Bitmap picture(size);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.Data());
    // GL counts rows from the bottom, and a window is opaque whatever its alpha says.
    for (int y = 0; y < size.y / 2; ++y) {
        // Rows swap in pairs: of five, 0 goes with 4 and 1 with 3, while the middle one stays.
        std::swap_ranges(&picture.At(0, y), &picture.At(0, y) + size.x, &picture.At(0, size.y - 1 - y));
    }
    for (Rgba8& pixel : std::span(picture.Data(), picture.Pixels().size())) pixel[3] = 255;
    return picture;
}

}  // namespace

struct Graphics::Parts {
    // A moving camera keeps its target for later pictures. A still is drawn once, and its
    // multisampled target lasts only until it is resolved into the texture.
    void DrawToTexture(const Camera& camera) {
        gl::TextureCopy& copy = device.Uploaded(camera.Target());
        if (!camera.IsStill()) {
            if (!copy.target) copy.target.emplace(copy.name, camera.Target()->Size());
            copy.target->Bind();
            cameraPass.Draw(camera);
        } else if (!copy.holdsStill) {
            const gl::Target smooth(camera.Target()->Size(), SamplesInStills);
            // Lands in `smooth`, which bound itself when made.
            cameraPass.Draw(camera);
            smooth.ResolveInto(copy.name);
            copy.holdsStill = true;
        }
    }

    void DrawToScreen(std::vector<const Camera*> cameras) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        // Nothing would be left of the cameras before one that covers the screen.
        const auto cover = std::ranges::find_if(cameras.rbegin(), cameras.rend(), CoversScreen);
        if (cover == cameras.rend()) {
            gl::Clear(colors::Black);
        } else {
            // If B covers among A, B and C, `std::next(cover).base()` points at B itself, so A
            // goes and B stays. Cameras with a target may go too, as `Draw` has already dealt with
            // them.
            cameras.erase(cameras.begin(), std::next(cover).base());
        }
        for (const Camera* camera : cameras) {
            if (!camera->Target()) cameraPass.Draw(*camera);
        }
    }

    // Comes first because the passes below are built with it, and so are destroyed before it.
    gl::Device device;
    gl::SunShadows shadows{device};
    gl::CameraPass cameraPass{device, shadows};
    gl::OverlayPass overlayPass{device};
};

Graphics::Graphics(Window& window) : window(window), parts(std::make_unique<Parts>()) { Instance = this; }

// Defined here, where `Parts` is complete, since `unique_ptr` must know the type to delete it.
Graphics::~Graphics() = default;

DrawStats Graphics::Draw(const Overlay& overlay) {
    parts->shadows.Update();
    parts->device.BeginPicture();
    const std::vector<const Camera*> cameras = Camera::All();
    for (const Camera* camera : cameras) {
        if (camera->Target()) parts->DrawToTexture(*camera);
    }
    parts->DrawToScreen(cameras);
    parts->overlayPass.Draw(overlay);
    return parts->device.Stats();
}

// Binds nothing itself, so it must be called while the window's framebuffer is still bound.
Bitmap Graphics::Capture() const { return ReadBoundTarget(window.Size()); }

Bitmap Graphics::Photograph(const Camera& camera) {
    const IVec2 size = camera.PixelRect().Size();
    // Made before `smooth`, so that `smooth` is the one left bound for the camera. It has no
    // samples, because GL cannot read pixels straight from a multisampled framebuffer.
    const gl::Target plain(size, 0);
    const gl::Target smooth(size, SamplesInStills);
    parts->cameraPass.Draw(camera);
    smooth.ResolveInto(plain);
    // `ResolveInto` left `smooth` as the framebuffer to read from.
    plain.Bind();
    return ReadBoundTarget(size);
}

void Graphics::Finish() const { glFinish(); }

GLHoldings Graphics::Holdings() const { return parts->device.Holdings(); }
