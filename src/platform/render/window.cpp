/*
 * Opens an SDL window with an OpenGL ES 3 context, and keeps `Screen` in step with its size. The
 * constructor starts SDL's video, opens a plain hidden surface, and asks its context which
 * renderer is at work. On a graphics card it then tries a multisampled surface in its place, and
 * shows whichever it ends up with. `Present` swaps the buffers and reads the size again, so a
 * resize reaches `Screen` once a frame.
 */
#include "platform/render/window.h"

#include <algorithm>
#include <array>

#include <GLES3/gl3.h>
#include <SDL.h>
#include <fmt/core.h>
#include <malloc.h>

#include "platform/base/muted_standard_error.h"
#include "platform/base/startup_error.h"
#include "platform/render/screen.h"

namespace {

constexpr int SamplesOnGraphicsCard = 4;
constexpr IVec2 SmallestSize{320, 180};
constexpr int ArenasForDrawing = 2;
constexpr std::string_view NoDisplayDriver = "offscreen";

// Needs a current context, which `SDL_GL_CreateContext` leaves behind.
bool DrawsInSoftware() {
    const std::string_view renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "SwiftShader"},
                               [&](const char* name) { return renderer.find(name) != renderer.npos; });
}

// SDL reads these attributes when it creates the window and context, so they must be set before
// both. With 0 samples, multisampling is off altogether.
void AskForContext(int samples) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
}

}  // namespace

struct Window::Video {
    explicit Video(bool hidden) {
        if (hidden) {
            // The override priority beats a driver named in the environment; the reset below gives
            // the choice back to the environment.
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, NoDisplayDriver.data(), SDL_HINT_OVERRIDE);
        } else {
            SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        }
        // SDL would turn an interrupt into an event, which nobody reads in a tool.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, hidden ? "1" : "0");
        started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    }
    ~Video() {
        if (started) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    // Left to itself, SDL falls back on the driver that shows nothing.
    bool Works() const {
        return started &&
               (SDL_GetHint(SDL_HINT_VIDEODRIVER) || SDL_GetCurrentVideoDriver() != NoDisplayDriver);
    }

    bool started;
};

struct Window::Surface {
    // It starts hidden, since only a context can tell whether multisampling is worth opening another.
    Surface(const WindowConfig& config, int samples) {
        AskForContext(samples);
        window = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  config.size.x, config.size.y,
                                  SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE);
        if (window) context = SDL_GL_CreateContext(window);
    }
    // The context goes before the window that it was made for. Either may be null after a failed
    // opening.
    ~Surface() {
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
    }

    void Show(WindowMode mode) const {
        SDL_GL_MakeCurrent(window, context);
        // The swap interval belongs to the current context, hence the call above. In software, a
        // swap does not wait for the display.
        SDL_GL_SetSwapInterval(DrawsInSoftware() ? 0 : 1);
        SDL_SetWindowMinimumSize(window, SmallestSize.x, SmallestSize.y);
        if (mode == WindowMode::Fullscreen) FillDisplay();
        SDL_ShowWindow(window);
    }

    // Sized by hand as well, since a display without a window manager ignores the request.
    void FillDisplay() const {
        SDL_Rect display;
        if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window), &display) == 0) {
            SDL_SetWindowSize(window, display.w, display.h);
            SDL_SetWindowPosition(window, display.x, display.y);
        }
        SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
    }

    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
};

Window::Window(const WindowConfig& config) {
    // A software driver's drawing threads would each keep an arena of their own, and hold on to what they
    // free.
    mallopt(M_ARENA_MAX, ArenasForDrawing);
    const MutedStandardError muted;
    const bool hidden = config.mode == WindowMode::Hidden;
    video = std::make_unique<Video>(hidden);
    if (!video->Works()) throw StartupError("There is no display to open a window on.");

    surface = std::make_unique<Surface>(config, 0);
    if (!surface->context) {
        throw StartupError(fmt::format("OpenGL ES 3 is not available ({}).", SDL_GetError()));
    }
    if (!hidden) {
        if (!DrawsInSoftware()) {
            // The first surface stays open until this one has a context; the move then closes it.
            // If multisampling fails, the plain surface is simply kept.
            auto smoother = std::make_unique<Surface>(config, SamplesOnGraphicsCard);
            if (smoother->context) surface = std::move(smoother);
        }
        surface->Show(config.mode);
    }
    Screen::SetSize(Size());
}

// Defined here, where `Video` and `Surface` are complete. Members go in reverse order, so the
// surface closes before SDL's video stops.
Window::~Window() = default;

IVec2 Window::Size() const {
    IVec2 size;
    SDL_GL_GetDrawableSize(surface->window, &size.x, &size.y);
    return size;
}

void Window::Present() {
    SDL_GL_SwapWindow(surface->window);
    Screen::SetSize(Size());
}
