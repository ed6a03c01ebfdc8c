/*
 * Drives the city's play screens with queued keys and checks what shows, what a finger can reach,
 * what the controls publish and how the picture looks. Most tests build a PlayFixture and put the
 * screens into a state by hand, through Fly, Whirl or the manager's own objects, because the play
 * that would switch them is not running. The layout tests then measure each such state at several
 * screen widths, and put back what they switched so that the next width starts from the same
 * state. Pausing needs more around it, so its test builds the same fixture as a city scene inside
 * a restarted program with the services running.
 */
#include "content/screens/play/play_screens.h"

#include "character/forms/transformation_animation_manager.h"
#include "content/services/lasting_services.h"
#include "core/layers.h"
#include "core/remote/morvane_data_manager.h"
#include "platform/input/controls.h"
#include "platform/input/input.h"
#include "platform/input/on_screen/hotkey.h"
#include "platform/input/on_screen/touch_button.h"
#include "platform/input/on_screen/touch_stick.h"
#include "platform/render/camera.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/widgets.h"
#include "play_fixture.h"
#include "support/picture_test.h"

namespace {

class PlayScreensTest : public PictureTest {
protected:
    // The key stays as it was last set, so a test that needs a control held presses once and
    // releases later.
    void Press(KeyCode key, bool down) {
        input_queue::AddKey(key, down);
        Step();
    }
    // Press and release fall in separate frames, so the screens see the key go down before it
    // comes up.
    void Tap(KeyCode key) {
        Press(key, true);
        Press(key, false);
    }

    // Each control that a finger could reach now, once, but not the look pad, which lies under them all.
    std::vector<Ref<Object>> TouchableControls() const {
        std::vector<Ref<Object>> found;
        // An object may carry both a Control and an OnScreenControl, or several of one kind, and
        // would then be found more than once. Without the check for duplicates,
        // ExpectRoomyAndApart would compare it with itself and report an overlap.
        const auto keep = [&](Object& object) {
            if (object.Name() == "Mouse X" || !Widgets::CanTouch(object)) return;
            if (std::ranges::find(found, Ref<Object>(object)) == found.end()) found.push_back(object);
        };
        for (const auto& control : play->manager.MasterUserInterface->GetAllInTree<Control>())
            keep(control->Self());
        for (const auto& control : play->manager.MasterUserInterface->GetAllInTree<OnScreenControl>())
            keep(control->Self());
        return found;
    }

    void ExpectRoomyAndApart(const std::string& state) {
        const Rect screen{{0, 0}, Vec2(Screen::Size())};
        // TouchSize is in canvas units, so the scale turns it into pixels, and half a pixel is
        // allowed for rounding. A size of 80 at a scale of 0.5, for example, would have to measure
        // at least 39.5 pixels.
        const float least = theme::TouchSize * Canvas::ScreenFrame().Scale() - 0.5f;
        const std::vector<Ref<Object>> controls = TouchableControls();
        for (size_t i = 0; i < controls.size(); ++i) {
            const Rect rect = Widget::Of(*controls[i]).ScreenRect();
            SCOPED_TRACE(fmt::format("{} while {} at {} wide", controls[i]->Path(), state, Screen::Size().x));
            EXPECT_GE(std::min(rect.Size().x, rect.Size().y), least);
            // The part of a control that lies on the screen equals the whole control only if
            // nothing sticks out.
            EXPECT_EQ(screen.Overlap(rect), rect) << "cut off";
            // Looking just at the controls before this one compares each pair once.
            for (size_t j = 0; j < i; ++j)
                EXPECT_TRUE(Widget::Of(*controls[j]).ScreenRect().Overlap(rect).IsEmpty())
                    << controls[j]->Path();
        }
    }

    // As the flight and the hero's heads-up buttons switch them.
    void Fly(bool flying) {
        // Both lists and both attack switchers are set on every call, so Fly(false) fully undoes
        // Fly(true), and a test may call either without knowing the state before.
        for (const Ref<Object>& object : play->screens.robot.shownWhileFlying) object->SetActive(flying);
        for (const Ref<Object>& object : play->screens.robot.shownOnGround) object->SetActive(!flying);
        play->screens.attacks.groundSwitcher->SetActive(!flying);
        play->screens.attacks.flightSwitcher->SetActive(flying);
    }

    // As the tornado form and the hero's heads-up buttons switch them.
    void Whirl(bool whirling) {
        // Whirl(false) brings back the ground switcher whatever the hero was doing, so it belongs
        // to states on the ground. The flight switcher is left as it is.
        play->screens.attacks.groundSwitcher->SetActive(!whirling);
        play->screens.attacks.endTornado->Self().SetActive(whirling);
    }

    // The fan of forms, which is separate from the two fans of attacks below.
    Object& Fan() const { return *play->screens.formSwitcher->Find("Fan"); }
    Object& AttackFan(bool inFlight = false) const {
        return *(inFlight ? play->screens.attacks.flightFan : play->screens.attacks.groundFan);
    }

    // Built as a member, after the PictureTest part of the object, so each test starts with new
    // screens.
    std::optional<PlayFixture> play{std::in_place};
};

TEST_F(PlayScreensTest, NoControlOverlapsAnotherOrLeavesTheScreenFromFourByThreeToUltraWide) {
    // At a height of 720 these widths give 960 / 720 = 4:3, 1280 / 720 = 16:9 and 1680 / 720 =
    // 21:9.
    for (int width : {960, 1280, 1680}) {
        Screen::SetSize({width, 720});
        // Puts the screens on the ground with the forms closed, since the pass before may have
        // left them otherwise.
        Fly(false);
        Fan().Hide();
        ExpectRoomyAndApart("on the ground");
        Fly(true);
        ExpectRoomyAndApart("flying");
        Fan().Show();
        ExpectRoomyAndApart("choosing a form");
        Fan().Hide();
        AttackFan(true).Show();
        ExpectRoomyAndApart("choosing an attack in flight");
        Fly(false);
        AttackFan().Show();
        ExpectRoomyAndApart("choosing an attack");
        AttackFan().Hide();
        Whirl(true);
        ExpectRoomyAndApart("as a tornado");
        Whirl(false);
    }
}

// The story's controls, as its rules show them: on a quest, in both faces of a call, over a cut scene.
TEST_F(PlayScreensTest, TheStorysControlsKeepClearOfThePlayControlsAndOfEachOther) {
    GameManager& manager = play->manager;
    const auto show = [](std::initializer_list<Ref<Object>> objects, bool on) {
        for (const Ref<Object>& object : objects) object->SetActive(on);
    };
    for (int width : {960, 1280, 1680}) {
        Screen::SetSize({width, 720});
        manager.QuestIncomingText->SetText("New Quest Coming In");
        manager.QuestIncomingTimeText->SetText("58");
        // All the quest's boxes are shown together, the most crowded state, so that they are
        // measured against each other as well as against the play controls.
        show({manager.QuestInstructionBox, manager.CallResumeButton, manager.QuestKillBox,
              manager.QuestCollectibleItemBox, manager.ShopBtn},
             true);
        manager.QuestCollectibleItemBoxText->SetText("Stolen plans");
        ExpectRoomyAndApart("on a quest");
        // The fans close each other, so they are tried one at a time, each hidden again before the
        // next opens.
        for (Object* fan : {&AttackFan(), &Fan()}) {
            fan->Show();
            Step();
            ExpectRoomyAndApart("on a quest, choosing from " + fan->Path());
            fan->Hide();
            Step();
        }
        Fly(true);
        show({manager.QuestTransformationCTR}, true);
        ExpectRoomyAndApart("flying to the fight");
        show({manager.QuestTransformationCTR}, false);
        Fly(false);

        // A call takes the place of the play controls and the map, so these go first and the call
        // is measured without them.
        show({manager.UserInterface, manager.MapCanvas}, false);
        show({manager.CallScreen}, true);
        ExpectRoomyAndApart("taking a call");
        // The first child of the call screen is the incoming call with its Accept button, and the
        // second is the talk itself. Just one face is up at a time.
        show({manager.CallScreen->Child(0)}, false);
        show({manager.CallScreen->Child(1), play->screens.quest.callContinue}, true);
        // A text of several lines, so that the talk is measured with a long message in place.
        manager.CallManagerText->SetText(
            "The gang has taken the old harbour. Three of them guard the cranes. Clear them out before the "
            "night shift comes.");
        ExpectRoomyAndApart("in a call");
        show({manager.CallScreen->Child(1), manager.CallScreen}, false);
        // The incoming face is put back, because the next width starts its call from there.
        show({manager.CallScreen->Child(0)}, true);

        show({manager.AllPlayerControls}, false);
        // The offers are shown one by one, so they are measured against the screen and the other
        // controls but not against each other.
        for (const Ref<Object>& offer :
             {manager.Skip_btn, manager.SkipWithout_Ad, manager.timerTextBg, manager.skipPanterCutsenBtn}) {
            show({offer}, true);
            ExpectRoomyAndApart("over a cut scene: " + offer->Name());
            show({offer}, false);
        }
        // Brings back what the call and the cut scene hid, for the next width.
        show({manager.AllPlayerControls, manager.UserInterface, manager.MapCanvas}, true);
    }
}

// What the story puts over the play: none of it covers the bars, the counts or the map, nor leaves the
// screen.
TEST_F(PlayScreensTest, TheStorysPanelsLieClearOfTheHeadsUpDisplay) {
    GameManager& manager = play->manager;
    // The parts that every panel below must leave clear, whichever list it is measured against.
    const std::vector<Ref<Object>> status{manager.HudCanvas->Find("Health"), manager.HudCanvas->Find("Coins"),
                                          manager.HudCanvas->Find("Pause"), manager.ShopBtn};
    std::vector<Ref<Object>> hud = status;
    hud.push_back(manager.MapCanvas->Find("MiniMap"));
    hud.push_back(play->screens.normalCrossHair);
    // This list has the quest's instructions in place of the cross hair. The instruction box
    // cannot be in the list it is measured against itself, since it would overlap itself, so it
    // goes with the other one.
    std::vector<Ref<Object>> objective = status;
    objective.push_back(manager.MapCanvas->Find("MiniMap"));
    objective.push_back(manager.QuestInstructionBox);
    // The fight's end and the banner come with the controls gone, and the banner with the map gone too.
    const std::vector<std::pair<Ref<Object>, const std::vector<Ref<Object>>*>> panels{
        {manager.QuestInstructionBox, &hud},
        {manager.CameraPaningPanal, &hud},
        {manager.QuestCompletedFightText, &objective},
        {manager.PowerUpWindow, &objective}};
    for (int width : {960, 1280, 1680}) {
        Screen::SetSize({width, 720});
        const Rect screen{{0, 0}, Vec2(Screen::Size())};
        // Each panel is compared with its list and not with the other panels, so it does no harm
        // that panels stay shown from one turn to the next.
        for (const auto& [panel, clearOf] : panels) {
            panel->Show();
            const Rect rect = Widget::Of(*panel).ScreenRect();
            SCOPED_TRACE(fmt::format("{} at {} wide", panel->Path(), width));
            EXPECT_EQ(screen.Overlap(rect), rect) << "cut off";
            for (const Ref<Object>& other : *clearOf)
                EXPECT_TRUE(Widget::Of(*other).ScreenRect().Overlap(rect).IsEmpty()) << other->Path();
        }
    }
}

TEST_F(PlayScreensTest, TheCallsContinueClosesWhatIsLeftOfTheCall) {
    GameManager& manager = play->manager;
    manager.CallScreen->Show();
    manager.CallScreen->Child(0)->Hide();
    manager.CallScreen->Child(1)->Show();
    // Other tests reach the two faces by their index, so this also guards the order of the
    // children.
    ASSERT_TRUE(manager.CallScreen->Child(0)->Find("Accept")) << "the incoming call comes first";
    manager.FirstCallBox->Show();
    // The button is shown by hand here, because the call did not go through its usual steps.
    const Ref<Object> go = play->screens.quest.callContinue;
    go->Show();
    Tap("Return");
    EXPECT_FALSE(manager.CallScreen->IsShown());
    EXPECT_FALSE(manager.FirstCallBox->IsShown());
    EXPECT_FALSE(go->IsShown());
}

// The agent's first call answers with a pause before her cut scene, which takes the screen from the call.
TEST_F(PlayScreensTest, TheAgentsCallClosesAMomentAfterItsAnswerAndHerSceneBegins) {
    GameManager& manager = play->manager;
    // An empty function, so that the answer has something to call and the test sees just the
    // screen and the flag.
    manager.QuestPlayerAgent = [](Object&) {};
    manager.QuestPlayerAgent_time = 10;
    manager.CallScreenPanal_QPA->Show();
    Tap("Return");
    EXPECT_TRUE(manager.CallScreenPanal_QPA->IsShown()) << "the answer is seen first";
    EXPECT_FALSE(manager.Temp_QuestStartCutscen);
    // Tap lasted two frames, after which the panel was still up. The pause therefore has to end
    // somewhere between those frames and one second later, when both the panel and the flag have
    // changed.
    Wait(1s);
    EXPECT_FALSE(manager.CallScreenPanal_QPA->IsShown());
    EXPECT_TRUE(manager.Temp_QuestStartCutscen);
}

TEST_F(PlayScreensTest, TheToursCaptionShowsOnlyDuringTheTour) {
    GameManager& manager = play->manager;
    // The caption is the third parent above its text, so another layer between them would make
    // this reach the wrong object.
    const Object& caption = *manager.InteractableTutorialDialogText->Self().Parent()->Parent()->Parent();
    Step();
    EXPECT_FALSE(caption.IsShown());
    // The flag is a plain value, so the caption follows it no sooner than the next Step.
    manager.InteractableTutorialPlaying = true;
    Step();
    EXPECT_TRUE(caption.IsShown());
    manager.InteractableTutorialPlaying = false;
    Step();
    EXPECT_FALSE(caption.IsShown());
}

TEST_F(PlayScreensTest, EveryAttackHasItsOwnButtonAndKeyInTheFanAndActsOnlyWhileItShows) {
    // The special attacks' buttons that the hero's input reads.
    const std::set<std::string> attacks{"LazerEye",
                                        "RodeSmash",
                                        "SuperKick",
                                        "ChangeCloth",
                                        "FireTorch",
                                        "FireThrow",
                                        "Tornado",
                                        "ThunderAttack",
                                        "SharkAttack",
                                        "RunAttack",
                                        "TornadoAttack",
                                        "WeatherEffectInput",
                                        "RunMizzileAttackInput",
                                        "AttractionAttackInput"};
    // Sets drop duplicates, which the size check at the end relies on: if two of the 14 attacks
    // shared a key, only 13 keys would be left.
    std::set<std::string> published, keys;
    for (const Ref<TouchButton>& button : play->screens.attacks.buttons) {
        const std::string name = button->Self().Name();
        const KeyCode key = button->Self().Get<Hotkey>()->Key;
        published.insert(name);
        keys.insert(key.Name());
        // First with the fan closed: the key must do nothing, because the same keys have other
        // uses while the attacks are hidden.
        Press(key, true);
        EXPECT_FALSE(Controls::IsHeld(name)) << name << " acts with its fan closed";
        Press(key, false);
        Tap("R");
        Press(key, true);
        EXPECT_TRUE(Controls::IsHeld(name)) << name << " on " << key.Name();
        // Three more frames with the key still down tell a held control from one that is pressed
        // for a moment.
        Step(3);
        EXPECT_TRUE(Controls::IsHeld(name)) << name << " is held for as long as its key";
        Press(key, false);
        EXPECT_FALSE(Controls::IsHeld(name));
        EXPECT_TRUE(AttackFan().IsShown()) << "the fan stays open for the next attack";
        // Closes the fan, so that the next button's first check again starts with it closed.
        Tap("R");
        EXPECT_FALSE(AttackFan().IsShown());
    }
    // Comparing whole sets finds an attack without a button as well as a button that the list does
    // not name.
    EXPECT_EQ(published, attacks);
    EXPECT_EQ(keys.size(), attacks.size());
}

TEST_F(PlayScreensTest, InFlightTheSameKeyOpensOnlyTheAttacksThatWorkInTheAir) {
    Fly(true);
    Tap("R");
    EXPECT_TRUE(AttackFan(true).IsShown());
    EXPECT_FALSE(AttackFan().IsShown());
    // The last two are keys of the ground fan. They must have no effect in flight, although the
    // fan that opened with R is up.
    for (const auto& [key, button, works] : {std::tuple{"4", "LazerEye", true},
                                             {"5", "FireThrow", true},
                                             {"T", "RunMizzileAttackInput", true},
                                             {"2", "RodeSmash", false},
                                             {"1", "SuperKick", false}}) {
        Press(key, true);
        EXPECT_EQ(Controls::IsHeld(button), works) << button;
        Press(key, false);
    }
    // The second argument asks for the buttons of the flight fan, where an attack that needs the
    // ground is not found.
    EXPECT_TRUE(play->screens.attacks.Find("LazerEye", true));
    EXPECT_FALSE(play->screens.attacks.Find("SuperKick", true)) << "no kick in the air";
    Fly(false);
    // Nobody closed the flight fan: its buttons go out of reach because Fly turns its switcher
    // off.
    EXPECT_FALSE(Widgets::CanTouch(*AttackFan(true).Child(0))) << "it goes with the flight";
}

TEST_F(PlayScreensTest, TheTornadosKeyEndsItThroughTheButtonThatTakesTheFansPlace) {
    Tap("R");
    // Takes the ground switcher away while its fan is open, and shows the button that ends the
    // tornado instead.
    Whirl(true);
    // The fan's own Tornado button is out of reach now, so this key has to act through the end
    // button, which publishes the same control name.
    Press("7", true);
    EXPECT_TRUE(Controls::IsHeld("Tornado"));
    EXPECT_TRUE(play->screens.attacks.endTornado->IsPressed());
}

TEST_F(PlayScreensTest, TheAttacksAndTheFormsShareTheirDigitsByClosingEachOther) {
    Tap("R");
    Tap("Tab");
    EXPECT_TRUE(Fan().IsShown());
    EXPECT_FALSE(AttackFan().IsShown());
    Tap("R");
    EXPECT_TRUE(AttackFan().IsShown());
    EXPECT_FALSE(Fan().IsShown());
    // The digit 2 means RodeSmash among the attacks and the car among the forms. With both fans
    // open one press would do two things, so opening either must close the other.
    Press("2", true);
    EXPECT_TRUE(Controls::IsHeld("RodeSmash"));
}

TEST_F(PlayScreensTest, SprintLocksTheStickOnlyWhileItIsHeld) {
    const TouchStick& stick = *play->screens.robot.stick;
    Press("Left Shift", true);
    EXPECT_TRUE(Controls::IsHeld("Sprint"));
    // The stick has a flag of its own beside the published Sprint control, and both must follow
    // the same key.
    EXPECT_TRUE(stick.isSprintPressed);
    Press("Left Shift", false);
    EXPECT_FALSE(stick.isSprintPressed);
}

TEST_F(PlayScreensTest, SpaceJumpsOnTheGroundAndClimbsInTheAir) {
    Press("Space", true);
    EXPECT_TRUE(Controls::IsHeld("Jump"));
    EXPECT_EQ(Controls::Axis("UpDown"), 0);
    // Space is let go before the flight begins, so the press in the air starts on the controls
    // that have just been shown and nothing is left held from the ground.
    Press("Space", false);

    Fly(true);
    Press("Space", true);
    EXPECT_FALSE(Controls::IsHeld("Jump"));
    EXPECT_EQ(Controls::Axis("UpDown"), 1);
    Press("Space", false);
    // C is the opposite end of the same axis, so Space had to be released first.
    Press("C", true);
    EXPECT_EQ(Controls::Axis("UpDown"), -1);
}

TEST_F(PlayScreensTest, TabOpensTheFormsAndADigitPicksOneOnlyWhileTheyShow) {
    auto& switcher = AddObject("Forms").Add<TransformationAnimationManager>();
    // The switcher looks up a form by its number in PlayerData. The two forms used here each get a
    // model and controls, as a change of form works on both.
    for (Players form : {Players::Robot, Players::Car}) {
        PlayersData& record = switcher.PlayerData[int(form)];
        // The assignment inside the call gives the object and the record the same name.
        record.PlayerModel = AddObject(record.PlayerName = form == Players::Car ? "Car" : "Robot");
        record.PlayerControles = AddObject("Controls");
    }
    // The hero starts as the robot, so it is the robot's record that holds the switcher with the
    // fan.
    switcher.PlayerData[int(Players::Robot)].Transformation_btn = play->screens.formSwitcher;
    Tap("2");
    EXPECT_EQ(switcher.CurrentAcivePlayer, Players::Robot) << "the fan is closed";
    Tap("Tab");
    EXPECT_TRUE(Fan().IsShown());
    // The same digit that did nothing while the fan was closed now picks the car, and picking
    // closes the fan.
    Tap("2");
    EXPECT_EQ(switcher.CurrentAcivePlayer, Players::Car);
    EXPECT_FALSE(Fan().IsShown());
}

TEST_F(PlayScreensTest, TheFailedScreenCanBeAnsweredOverTheDeathScreen) {
    play->manager.DeathScreen->Show();
    play->manager.FailedScreen->Show();
    // Both screens are up at once, so a button can be touched only if the death screen does not
    // lie over it.
    for (const char* way : {"Restart", "Home"})
        EXPECT_TRUE(Widgets::CanTouch(*play->manager.FailedScreen->Find(way))) << way;
    EXPECT_TRUE(play->manager.Loader->Child(0)->Get<Component>()) << "restart and home aim its first child";
}

TEST_F(PlayScreensTest, AHitReddensOnlyTheEdgesOfTheScreenAndFadesEvenUnderSteadyFire) {
    GameManager& manager = play->manager;
    // Far more than the eleven hits of 1 dealt below, so that the hero is nowhere near death while
    // the rim is measured.
    manager.Health = 100000;
    const Vec2 size = Vec2(Screen::Size());
    // At 1280 by 720 these are the points (2, 324) and (256, 324): one at the very rim, the other
    // a fifth of the way in.
    const Vec2 edge{2, size.y * 0.45f}, inside{size.x * 0.2f, size.y * 0.45f};
    const auto look = [&](Vec2 at) {
        TakePicture(Widgets::BuildOverlay());
        return PixelAt(at);
    };
    // Gives the screens time to settle, because the colours taken next are what all later ones are
    // compared with.
    Step(30);
    const Color calmEdge = look(edge), calmInside = look(inside);

    manager.PlayerDamage(1);
    Step();
    // The difference from the calm colour leaves out whatever red the rim shows anyway.
    const float redder = look(edge).r - calmEdge.r;
    EXPECT_GT(redder, 0.3f) << "a hit shows at the rim";
    EXPECT_THAT(look(inside), LooksLike(calmInside)) << "and leaves the fight in view";
    Step(30);
    EXPECT_LT(look(edge).r - calmEdge.r, redder / 2) << "it fades";

    // Ten hits, six frames apart, so that new ones come in before the last has faded.
    for (int shot = 0; shot < 10; ++shot) {
        manager.PlayerDamage(1);
        Step(6);
    }
    EXPECT_THAT(look(inside), LooksLike(calmInside));
    // However many hits came before, the rim must be calm again HurtFrames after the fire stops.
    // If hits added up their time, red would still show here.
    Step(GameManager::HurtFrames);
    EXPECT_THAT(look(edge), LooksLike(calmEdge));
}

TEST_F(PlayScreensTest, TheBigMapShowsNorthAtTheTop) {
    play->map.panels.bigMap->Show();
    Step();
    TakePicture(Widgets::BuildOverlay());
    const Rect view = Widget::Of(*play->map.panels.bigMap->Find("View")).ScreenRect();
    // The gold half of TwoToneMap runs from 128 to 256, and y counts upward, so gold must show at
    // 0.7 of the view's height and teal at 0.3. A map drawn upside down would swap the two.
    EXPECT_THAT(PixelAt(PointOf(view, {0.5f, 0.7f}) + Vec2(3)), LooksLike(palette::Gold));
    EXPECT_THAT(PixelAt(PointOf(view, {0.5f, 0.3f}) + Vec2(3)), LooksLike(palette::Teal));
}

TEST_F(PlayScreensTest, ThePlayerIconLiesOnTheMapWithItsOutlineFirstAndHidden) {
    Object& icon = AddObject("Icon", play->map.mapUI.playerIcon);
    // The outline is reached by its index, so it must stay the icon's first child.
    const Ref<Object> outline = icon.Child(0);
    ASSERT_TRUE(outline);
    EXPECT_EQ(outline->Name(), "Outline");
    EXPECT_FALSE(outline->IsShown());
    EXPECT_EQ(icon.GetLayer(), layers::Map);
    EXPECT_EQ(outline->GetLayer(), layers::Map);
    // The small map's view draws the Map layer alone, so an icon or outline on another layer would
    // not appear on it.
    EXPECT_EQ(play->map.mapUI.miniMapView->Mask, LayerMask(layers::Map));
}

}  // namespace

namespace {

// In a city scene on the lasting services, which pausing plays sounds and adverts through.
class PlayScreensInCity : public PlatformTest {
protected:
    PlayScreensInCity() {
        // The scene's builder makes the fixture when the city loads, so the services that the
        // prelude starts have to be there before it.
        Restart({.scenes = {{{"GamePlayMain"}, [] { city.emplace(); }}},
                 .firstScene = "GamePlayMain",
                 .prelude =
                     [] {
                         StartServicesDirectly();
                         // Past the first visit's tour, which hides the screens.
                         MorvaneDataManager::Instance->_ServerGameData.GP_InteractAble_obj_OnOff = 0;
                     },
                 .adverts = AdvertProvider::None});
        Step();
    }
    // The fixture is static and would outlive the test, holding on to objects of a scene that is
    // gone, so it is cleared before the PlatformTest part is taken down.
    ~PlayScreensInCity() override { city.reset(); }

    void Tap(KeyCode key) {
        for (bool down : {true, false}) {
            input_queue::AddKey(key, down);
            Step();
        }
    }

    // Static, because the scene's builder is a lambda without captures and has no test object to
    // reach it through.
    static inline std::optional<PlayFixture> city;
};

TEST_F(PlayScreensInCity, EscapeClosesTheBigMapBeforeItPauses) {
    Tap("M");
    EXPECT_TRUE(city->map.panels.bigMap->IsShown());
    // One press must do one thing: this Escape closes the map and must not reach the pause as
    // well. The next one pauses, and the third goes back to the play.
    Tap("Escape");
    EXPECT_FALSE(city->map.panels.bigMap->IsShown());
    EXPECT_FALSE(city->manager.PauseScreen->IsShown());

    Tap("Escape");
    EXPECT_TRUE(city->manager.PauseScreen->IsShown());
    Tap("Escape");
    EXPECT_FALSE(city->manager.PauseScreen->IsShown());
}

}  // namespace
