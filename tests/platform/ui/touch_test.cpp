/*
 * Follows fingers from the queue to the widgets that hear them: who gets a touch, what blocks it,
 * when it is cancelled and how a control shows it. Pads and buttons write to one diary as their
 * events arrive, and the tests compare its entries in order. Reading the diary empties it, so each
 * check covers only what happened since the last one. Drawn colours are sampled where touch and
 * picture must agree.
 */
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/mask.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "support/probe.h"
#include "support/widget_test.h"

namespace {

using enum TouchPhase;
using testing::_;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

class Pad : public Component, public PointerHandler {
public:
    explicit Pad(Diary& diary) : diary(diary) {}

    void OnPointerDown(const Pointer& pointer) override { Note("down", pointer); }
    void OnPointerDrag(const Pointer& pointer) override { Note("drag", pointer); }
    void OnPointerUp(const Pointer& pointer) override { Note("up", pointer); }
    void OnPointerClick(const Pointer& pointer) override { Note("click", pointer); }
    void OnPointerCancel(const Pointer& pointer) override { Note("cancel", pointer); }

private:
    // An entry reads like "Stick down 1": the object's name, the event and the finger. The name
    // tells apart pads that share a diary.
    void Note(const char* what, const Pointer& pointer) {
        diary.push_back(fmt::format("{} {} {}", Self().Name(), what, pointer.finger));
    }

    Diary& diary;
};

class WidgetTouch : public WidgetTest {
protected:
    static constexpr Rect LeftBox{{0, 0}, {200, 200}};
    static constexpr Rect RightBox{{400, 0}, {600, 200}};
    static constexpr Vec2 OnLeft{100, 100};
    static constexpr Vec2 OnRight{500, 100};

    // A pad writes into the diary as it ends.
    ~WidgetTouch() override { runtime.reset(); }

    Diary Read() { return std::exchange(diary, {}); }
    Pad& AddPad(const std::string& name, Rect box) { return AddBox(screen, name, box).Add<Pad>(diary); }
    Button& AddButton(Object& parent, const std::string& name, Rect box) {
        auto& button = AddBox(parent, name, box).Add<Button>();
        // The name is copied into the callback, as the reference passed in may be gone by the time
        // of a click.
        button.OnClick.Bind(button, [this, name] { diary.push_back(name); });
        return button;
    }
    Diary Tapping(Vec2 point) {
        Tap(point);
        return Read();
    }

    // Members of this class end before those of its base, so the destructor must end the runtime
    // first, while the diary can still be written to.
    Diary diary;
};

TEST_F(WidgetTouch, TwoFingersAtOnceEachStayWithTheWidgetTheyLandedOn) {
    AddPad("Stick", LeftBox);
    AddPad("Fire", RightBox);

    // This touch is only queued, so it is handled together with the press of finger 2 that
    // follows.
    input_queue::AddTouch(1, Down, OnLeft);
    Touch(Down, OnRight, 2);
    // Finger 1 moves onto the other pad, but the pad it landed on goes on hearing it. It also
    // lifts there, so that pad gets an up without a click, while finger 2 lifts where it landed
    // and gets both.
    Touch(Move, OnRight, 1);
    Touch(Up, OnRight, 2);
    Touch(Up, OnRight, 1);
    EXPECT_THAT(Read(), ElementsAre("Stick down 1", "Fire down 2", "Stick drag 1", "Fire up 2",
                                    "Fire click 2", "Stick up 1"));
}

TEST_F(WidgetTouch, AFingerIsCancelledOnceWhenItsWidgetCanNoLongerHearIt) {
    // The first three take the widget away by restarting its parent, disabling it or destroying
    // it; the last releases the fingers and leaves the pad as it is. Each must lead to the same
    // two entries.
    const std::function<void(Pad&)> losses[] = {
        [](Pad& pad) { pad.Self().Parent()->Restart(); },
        [](Pad& pad) { pad.Disable(); },
        [](Pad& pad) { Destroy(pad.Self()); },
        [](Pad&) { input_queue::AddReleaseOfAll(); },
    };
    for (const auto& lose : losses) {
        Pad& pad = AddPad("Pad", LeftBox);
        Touch(Down, OnLeft);
        lose(pad);
        Step();
        EXPECT_THAT(Read(), ElementsAre("Pad down 0", "Pad cancel 0"));
        // The finger is still moving as far as the player knows, but after a cancel the pad must
        // hear neither the move nor the lift.
        Touch(Move, OnLeft + 5.f);
        Touch(Up, OnLeft);
        EXPECT_THAT(Read(), IsEmpty());
    }
}

TEST_F(WidgetTouch, AButtonShowsItsStateAndClicksWhileTheGameIsPaused) {
    Time::SetScale(0);
    Button& button = AddButton(screen, "Go", LeftBox);
    AddWidget(button.Self(), "Face").Add<Image>();

    Touch(Down, {2, 2});
    EXPECT_LT(ColorAt(OnLeft).r, 0.8f);
    // The drawn face no longer reaches (2, 2), so the pixel is black. The touch area must keep its
    // full size, or the lift there would not click.
    EXPECT_EQ(ColorAt({2, 2}).r, 0) << "it shrinks, but not from under the finger";
    Touch(Up, {2, 2});
    EXPECT_THAT(Read(), ElementsAre("Go"));
    EXPECT_FLOAT_EQ(ColorAt(OnLeft).r, 1);

    Touch(Down, OnLeft);
    // Switching the button off during a press drops that press: the lift does not click, and the
    // face turns darker than it does when pressed.
    button.SetInteractable(false);
    Touch(Up, OnLeft);
    EXPECT_THAT(Read(), IsEmpty());
    EXPECT_FALSE(button.IsPressed());
    EXPECT_LT(ColorAt(OnLeft).r, 0.5f);
}

// The click runs three callbacks in turn: the diary entry, hiding this button and showing the
// other. The new button lies under the finger at once, yet the same tap must not click it too, so
// each tap leaves a single entry.
TEST_F(WidgetTouch, AClickMayHideItsOwnScreenAndShowAnotherUnderTheSameFinger) {
    Button& next = AddButton(screen, "Next", LeftBox);
    next.Hide();
    Button& close = AddButton(screen, "Close", LeftBox);
    close.OnClick.Bind(close, &Component::Hide);
    close.OnClick.Bind(next, &Component::Show);

    EXPECT_THAT(Tapping(OnLeft), ElementsAre("Close"));
    EXPECT_THAT(Tapping(OnLeft), ElementsAre("Next"));
}

TEST_F(WidgetTouch, WhatIsOnTopBlocksOnlyWhenItIsAskedToOrBelongsToAControl) {
    Object& front = AddObject("Front").Add<Canvas>(1).Self();
    Object& back = AddObject("Back").Add<Canvas>().Self();
    Button& under = AddButton(back, "Under", LeftBox);
    // Tries a real tap and asks CanTouch as well, so the two must agree after each change below.
    const auto reaches = [&] {
        const bool clicked = Tapping(OnLeft) == Diary{"Under"};
        EXPECT_EQ(Widgets::CanTouch(under.Self()), clicked);
        return clicked;
    };

    auto& veil = AddWidget(front, "Veil").Add<Image>();
    EXPECT_TRUE(reaches());
    veil.BlocksTouches = true;
    EXPECT_FALSE(reaches());
    // A group that is fully clear lets touches through even though its child asks to block. At
    // full alpha its own setting does the same.
    auto& group = front.Add<CanvasGroup>();
    group.Alpha = 0;
    EXPECT_TRUE(reaches());
    group.Alpha = 1;
    group.BlocksTouches = false;
    EXPECT_TRUE(reaches());

    Button& over = AddButton(back, "Over", RightBox);
    // The image is not told to block, but it belongs to a button, so a tap on it clicks that
    // button. When the button is switched off, the image still keeps the tap from what lies below.
    AddWidget(over.Self(), "Wing").Add<Image>().GetWidget().SetScreenRect(LeftBox);
    EXPECT_THAT(Tapping(OnLeft), ElementsAre("Over"));
    over.SetInteractable(false);
    EXPECT_FALSE(reaches());
}

TEST_F(WidgetTouch, ASpotlightLetsTouchesAndLightThroughItsHoleAlone) {
    AddButton(screen, "Lit", LeftBox).Self().Add<Image>();
    AddButton(screen, "Dark", RightBox).Self().Add<Image>();
    auto& hole = AddWidget(screen, "Hole").SetScreenRect(LeftBox).Add<Mask>(Mask::Round);
    // The mask is turned inside out: the shade covers the whole canvas except the circle in the
    // left box.
    hole.IsHole = true;
    AddWidget(hole.Self(), "Shade").CoverCanvas().Add<Image>(colors::Black).BlocksTouches = true;

    EXPECT_THAT(Tapping(OnLeft), ElementsAre("Lit"));
    EXPECT_FLOAT_EQ(ColorAt(OnLeft).r, 1);
    // The point (10, 10) is inside the button's box but about 127 from the centre of a circle of
    // radius 100, so the shade darkens it and takes the tap.
    for (Vec2 point : {OnRight, Vec2(10, 10)}) {
        EXPECT_THAT(Tapping(point), IsEmpty());
        EXPECT_NEAR(ColorAt(point).r, 0, 1e-4f);
    }
}

TEST_F(WidgetTouch, APadWhoseCentreIsCoveredCanStillBeTouchedElsewhere) {
    Pad& pad = AddPad("Pad", LeftBox);
    // The button covers only the middle 60 by 60 of a pad of 200 by 200. A touch point fixed at
    // the pad's centre would press the button instead.
    AddButton(screen, "Fire", Rect::Around(OnLeft, {60, 60}));
    EXPECT_THAT(Tapping(Widgets::TouchPoint(pad.Self()).value()), testing::Contains("Pad down 0"));
}

// Hidden widgets and those outside the list's window are left out. Buy starts 50 below the window,
// so its rectangle is cut to y = 0 to 50, and its label's text becomes its own without the icon or
// the space. The flag is true only for Buy, the one control that can be used.
TEST_F(WidgetTouch, TheListingHasWhatAPlayerSeesWithEachControlUnderItsLabel) {
    AddBox(screen, "Title", RightBox).Add<Text>("<b>Shop</b>");
    AddHiddenWidget(screen, "Hidden").Add<Text>("Hidden");
    auto& list = AddBox(screen, "List", LeftBox).Add<ScrollView>(ScrollView::Vertical);
    list.SetContentLength(200);
    AddWidget(AddButton(list.Content(), "Buy", {{0, -50}, {100, 50}}).Self(), "Label")
        .Add<Text>("<icon=paid> Buy");
    AddButton(list.Content(), "Locked", {{0, 100}, {100, 200}}).SetInteractable(false);
    AddButton(list.Content(), "Beyond", {{0, 300}, {100, 400}});

    EXPECT_THAT(
        Widgets::List(),
        ElementsAre(FieldsAre("Screen/Title", "Shop", RightBox, false), FieldsAre("Screen/List", "", _, _),
                    FieldsAre("Screen/List/Content/Buy", "Buy", Spans(Vec2(0), Vec2(100, 50)), true),
                    FieldsAre("Screen/List/Content/Locked", "", _, false)));
}

}  // namespace
