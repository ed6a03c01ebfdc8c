/*
 * Drains SDL's event queue and turns what it finds into entries on the input queue. Poll handles
 * window events itself, for focus and minimising, and passes the rest to Feed, which picks a
 * helper by event type. The helpers bring positions to screen points with y up and button states
 * to touch phases or key presses. Nothing takes effect here: entries wait until
 * input_queue::BeginFrame applies them in order.
 */
#include "platform/input/event_pump.h"

#include <SDL.h>

#include "platform/base/log.h"
#include "platform/input/input.h"
#include "platform/render/screen.h"

namespace {

// FeedFinger masks its ids to zero or above, so no real finger can share this one.
constexpr int MouseFinger = -1;
// A worn stick rests well off its centre.
constexpr float JoypadDeadZone = 0.2f;

// From a share of the window's size, counted from its top left.
Vec2 ScreenPoint(Vec2 share) { return Vec2(share.x, 1 - share.y) * Vec2(Screen::Size()); }

// The window's own units are not pixels on a dense display.
Vec2 MousePoint(Uint32 windowId, IVec2 point) {
    // If the window is gone, its size falls back to the screen's. Otherwise, in an 800x600 window
    // on a 1600x1200 screen, the mouse at (200, 150) is the share (0.25, 0.25) and so the point
    // (400, 900).
    IVec2 size = Screen::Size();
    if (SDL_Window* window = SDL_GetWindowFromID(windowId)) SDL_GetWindowSize(window, &size.x, &size.y);
    return ScreenPoint(Vec2(point) / Vec2(size));
}

void FeedMouse(Uint32 windowId, Uint32 mouse, TouchPhase phase, IVec2 point) {
    if (mouse == SDL_TOUCH_MOUSEID) return;  // a copy of a finger
    input_queue::AddTouch(MouseFinger, phase, MousePoint(windowId, point));
}

void FeedWheel(const SDL_MouseWheelEvent& event) {
    input_queue::AddWheel(event.preciseY, MousePoint(event.windowID, {event.mouseX, event.mouseY}));
}

void FeedMouseButton(const SDL_MouseButtonEvent& event) {
    if (event.button != SDL_BUTTON_LEFT) return;
    const TouchPhase phase = event.state == SDL_PRESSED ? TouchPhase::Down : TouchPhase::Up;
    FeedMouse(event.windowID, event.which, phase, {event.x, event.y});
}

void FeedFinger(const SDL_TouchFingerEvent& event, TouchPhase phase) {
    if (event.touchId == SDL_MOUSE_TOUCHID) return;  // a copy of the mouse
    // SDL's finger ids have 64 bits. The mask keeps the low 31, so the id fits an int and is never
    // negative.
    input_queue::AddTouch(static_cast<int>(event.fingerId & INT32_MAX), phase,
                          ScreenPoint({event.x, event.y}));
}

// An axis event tells of one axis only, so both are read afresh to judge the tilt by its length.
void FeedJoypadStick(SDL_JoystickID id) {
    SDL_GameController* joypad = SDL_GameControllerFromInstanceID(id);
    // SDL's y grows downwards, hence the minus.
    const Vec2 tilt = Vec2(SDL_GameControllerGetAxis(joypad, SDL_CONTROLLER_AXIS_LEFTX),
                           -SDL_GameControllerGetAxis(joypad, SDL_CONTROLLER_AXIS_LEFTY)) /
                      float(SDL_JOYSTICK_AXIS_MAX);
    // The dead zone cuts off without rescaling: a tilt of 0.15 becomes zero, while 0.25 stays
    // 0.25. A corner reading of (1, 1) is shortened to about (0.71, 0.71).
    input_queue::AddJoypadStick(Length(tilt) < JoypadDeadZone ? Vec2() : ClampLength(tilt, 1.f));
}

void Feed(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return FeedMouseButton(event.button);
        case SDL_MOUSEMOTION:
            // Motion with no button held comes through here too; ApplyTouch drops it, since the
            // mouse's finger is not down.
            return FeedMouse(event.motion.windowID, event.motion.which, TouchPhase::Move,
                             {event.motion.x, event.motion.y});
        case SDL_MOUSEWHEEL: return FeedWheel(event.wheel);
        case SDL_FINGERDOWN: return FeedFinger(event.tfinger, TouchPhase::Down);
        case SDL_FINGERMOTION: return FeedFinger(event.tfinger, TouchPhase::Move);
        case SDL_FINGERUP: return FeedFinger(event.tfinger, TouchPhase::Up);
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            return input_queue::AddKey(KeyCode::OfScancode(event.key.keysym.scancode),
                                       event.key.state == SDL_PRESSED);
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            return input_queue::AddKey(KeyCode::OfJoypadButton(event.cbutton.button),
                                       event.cbutton.state == SDL_PRESSED);
        case SDL_CONTROLLERAXISMOTION: return FeedJoypadStick(event.caxis.which);
        // SDL sends button and axis events only for opened controllers. Here `which` is a device
        // index, but in the removal event it is an instance id.
        case SDL_CONTROLLERDEVICEADDED: SDL_GameControllerOpen(event.cdevice.which); return;
        case SDL_CONTROLLERDEVICEREMOVED:
            return SDL_GameControllerClose(SDL_GameControllerFromInstanceID(event.cdevice.which));
    }
}

}  // namespace

EventPump::EventPump() {
    SDL_InitSubSystem(SDL_INIT_EVENTS);
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) Log::Warning("no joypads: {}", SDL_GetError());
    // Or a held key would bring up an input method's accent picker.
    SDL_StopTextInput();
}

EventPump::~EventPump() {
    // Starting the controllers may have failed, which the constructor only logs, so there may be
    // nothing to quit.
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER)) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

EventPump::News EventPump::Poll() {
    bool quit = false;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        quit |= event.type == SDL_QUIT;
        if (event.type != SDL_WINDOWEVENT) {
            Feed(event);
            continue;
        }
        switch (event.window.event) {
            // Keys and fingers let go while another window has the focus may send no event here.
            // Queued like the rest, this comes after the presses already fed.
            case SDL_WINDOWEVENT_FOCUS_LOST: input_queue::AddReleaseOfAll(); break;
            case SDL_WINDOWEVENT_MINIMIZED: minimised = true; break;
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_RESTORED: minimised = false; break;
        }
    }
    return {quit, minimised};
}
