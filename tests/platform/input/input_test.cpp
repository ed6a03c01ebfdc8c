/*
 * Queues raw keys and touches and checks what Input reports for them. Nothing queued shows until
 * the next Step(), which makes one frame of all that has gathered, and downs, ups and motion last
 * for that frame alone. Events that contradict the current state are dropped.
 */
#include "platform/input/input.h"

#include "support/platform_test.h"

namespace {

using enum TouchPhase;
using input_queue::AddKey;
using input_queue::AddTouch;
using testing::ElementsAre;

using RawInput = PlatformTest;

std::vector<TouchPhase> Phases() {
    std::vector<TouchPhase> phases;
    for (const TouchEvent& event : Input::TouchEvents()) phases.push_back(event.phase);
    return phases;
}

TEST_F(RawInput, APressAndItsReleaseInsideOneFrameBothShowForThatFrame) {
    AddKey("Space", true);
    AddKey("Space", false);
    AddTouch(0, Down, {10, 20});
    AddTouch(0, Up, {10, 20});
    EXPECT_FALSE(Input::IsAnythingDown());
    // The first pass is the frame that shows both events, the second the one after it.
    for (bool shows : {true, false}) {
        Step();
        EXPECT_EQ(Input::IsKeyDown("Space"), shows);
        EXPECT_EQ(Input::IsKeyUp("Space"), shows);
        EXPECT_EQ(Input::IsPointerDown(), shows);
        EXPECT_EQ(Input::IsPointerUp(), shows);
        EXPECT_EQ(Input::IsAnythingDown(), shows);
        EXPECT_FALSE(Input::IsKeyHeld("Space") || Input::IsPointerHeld());
        EXPECT_EQ(Input::PointerPosition(), Vec2(10, 20));
    }
}

TEST_F(RawInput, EachFingerReportsItsOwnMotionOfTheFrame) {
    AddTouch(7, Down, {100, 100});
    AddTouch(3, Down, {200, 100});
    Step();
    AddTouch(3, Move, {210, 100});
    AddTouch(3, Move, {230, 105});
    Step();
    ASSERT_EQ(Input::Touches().size(), 2u);
    // Touches stand in the order of landing and not by number, so finger 7 comes first and is also
    // the pointer.
    EXPECT_EQ(Input::Touches()[0].delta, Vec2(0, 0));
    // The two moves of the frame add up: (10, 0) and (20, 5) make (30, 5).
    EXPECT_EQ(Input::Touches()[1].delta, Vec2(30, 5));
    EXPECT_EQ(Input::PointerPosition(), Vec2(100, 100));
    Step();
    EXPECT_EQ(Input::Touches()[1].delta, Vec2(0, 0));
}

TEST_F(RawInput, WhatCannotHappenIsDropped) {
    // Only the first Down and the Up after it fit. The rest move or lift a finger that is not
    // there, or land one that already is.
    for (TouchPhase phase : {Move, Up, Down, Down, Up, Up}) AddTouch(0, phase, {});
    AddKey("W", true);
    Step();
    EXPECT_THAT(Phases(), ElementsAre(Down, Up));
    AddKey("W", true);  // the keyboard's auto-repeat
    Step();
    EXPECT_FALSE(Input::IsKeyDown("W"));
}

TEST_F(RawInput, KeysGoByNameAndAnUnknownNameIsReported) {
    EXPECT_EQ(KeyCode("left shift").Name(), "Left Shift");
    EXPECT_NE(KeyCode("Joypad A"), KeyCode("A"));
    // Named() turns unknown names away quietly, so the single error expected below is from the
    // constructor.
    EXPECT_FALSE(KeyCode::Named("Shift Left") || KeyCode::Named("Joypad Q") || KeyCode::Named(""));
    EXPECT_FALSE(KeyCode("Spcae"));
    ExpectOneError("Spcae");
}

}  // namespace
