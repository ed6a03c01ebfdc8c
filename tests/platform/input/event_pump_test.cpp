/*
 * Pushes handmade events onto SDL's own queue and checks what the pump makes of them. Deliver()
 * does the whole round: it pushes, polls, and then steps a frame so that Input shows the result,
 * while quitting and minimising come back as news from the poll.
 */
#include "platform/input/event_pump.h"

#include <SDL2/SDL.h>

#include "platform/input/input.h"
#include "support/platform_test.h"

namespace {

class Pump : public PlatformTest {
protected:
    EventPump::News Deliver(std::initializer_list<SDL_Event> events) {
        for (SDL_Event event : events) SDL_PushEvent(&event);
        const EventPump::News news = pump.Poll();
        Step();
        return news;
    }

    static SDL_Event MouseDown(Uint32 mouse, IVec2 point) {
        SDL_Event event{};
        // The values go by position, in the order of SDL's fields, so none can be left out or
        // moved.
        event.button = {SDL_MOUSEBUTTONDOWN, 0, 0, mouse,   SDL_BUTTON_LEFT,
                        SDL_PRESSED,         1, 0, point.x, point.y};
        return event;
    }

    static SDL_Event FingerDown(SDL_TouchID device, Vec2 share) {
        SDL_Event event{};
        // The point is a share of the window from 0 to 1, unlike the mouse's, which is in pixels.
        event.tfinger = {SDL_FINGERDOWN, 0, device, 4, share.x, share.y, 0, 0, 1, 0};
        return event;
    }

    static SDL_Event KeyDown(SDL_Scancode place, SDL_Keycode letter) {
        SDL_Event event{};
        event.key = {SDL_KEYDOWN, 0, 0, SDL_PRESSED, 0, 0, 0, {place, letter, 0, 0}};
        return event;
    }

    static SDL_Event WindowEvent(Uint8 what) {
        SDL_Event event{};
        event.window = {SDL_WINDOWEVENT, 0, 0, what, 0, 0, 0, 0, 0};
        return event;
    }

    EventPump pump;
};

TEST_F(Pump, AFingerAndTheMouseAreOneTouchEachCountedFromTheBottomLeft) {
    // The second event is the mouse click that SDL makes up from a finger, and it has to be
    // dropped. SDL counts from the top, so on a screen 720 high a quarter down is 540 and 20 down
    // is 700.
    Deliver(
        {FingerDown(1, {0.25f, 0.25f}), MouseDown(SDL_TOUCH_MOUSEID, {320, 180}), MouseDown(0, {100, 20})});
    ASSERT_EQ(Input::Touches().size(), 2u);
    EXPECT_THAT(Input::Touches()[0].position, IsNear(Vec2(320, 540)));
    EXPECT_THAT(Input::Touches()[1].position, IsNear(Vec2(100, 700)));
}

TEST_F(Pump, KeysGoByPlaceAndLosingTheFocusReleasesEverything) {
    // The key in the place of W types a z on a French keyboard, and still counts as W.
    Deliver({KeyDown(SDL_SCANCODE_W, SDLK_z), MouseDown(0, {})});
    EXPECT_TRUE(Input::IsKeyHeld("W"));
    Deliver({WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST)});
    EXPECT_TRUE(Input::IsKeyUp("W"));
    ASSERT_EQ(Input::TouchEvents().size(), 1u);
    EXPECT_EQ(Input::TouchEvents()[0].phase, TouchPhase::Cancel);
}

TEST_F(Pump, TheWindowCountsAsMinimisedUntilItIsRestored) {
    EXPECT_TRUE(Deliver({WindowEvent(SDL_WINDOWEVENT_MINIMIZED)}).minimised);
    // No event arrives here, so the pump has to remember the state between polls.
    EXPECT_TRUE(Deliver({}).minimised);
    EXPECT_FALSE(Deliver({WindowEvent(SDL_WINDOWEVENT_RESTORED)}).minimised);
    EXPECT_TRUE(Deliver({{SDL_QUIT}}).quit);
}

}  // namespace
