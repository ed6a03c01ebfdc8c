/*
 * Runs the menus in a small game of three empty scenes and checks what a player would see: the
 * chosen item, the shown texts, the current scene. Keys and touches go through the real input
 * queue to the input manager on the canvas, and the menus act on them. A choice is written to the
 * global game settings, and a loader then darkens the screen and changes the scene. Loading
 * destroys the canvas, so a test that goes on afterwards has to ask Canvas() for a new one.
 */
#include "gameplay/secret_mode/flow/level_init.h"
#include "gameplay/secret_mode/flow/ui_manager.h"
#include "gameplay/secret_mode/input/input_manager.h"
#include "gameplay/secret_mode/menus/fps_counter.h"
#include "gameplay/secret_mode/menus/game_over_screen.h"
#include "gameplay/secret_mode/menus/menu_effects.h"
#include "gameplay/secret_mode/menus/ui_button_events.h"
#include "gameplay/secret_mode/menus/ui_char_selection.h"
#include "gameplay/secret_mode/menus/ui_help_text.h"
#include "gameplay/secret_mode/menus/ui_input_list.h"
#include "gameplay/secret_mode/menus/ui_level_selection.h"
#include "gameplay/secret_mode/menus/ui_scene_loader.h"
#include "platform/input/input.h"
#include "platform/scene/scenes.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/layout.h"
#include "platform/ui/text.h"
#include "support/platform_test.h"

namespace {

using namespace secret_mode;
using enum TouchPhase;
using input_queue::AddKey;
using input_queue::AddTouch;
using testing::ElementsAre;
using testing::IsEmpty;

class StreetMenus : public PlatformTest {
protected:
    StreetMenus() {
        const auto nothing = [] {};
        // The scenes do nothing when they load, but a menu can only be seen to arrive at a name
        // listed here.
        Restart({.scenes = {{{"Menu"}, nothing}, {{"Level1"}, nothing}, {{"Level2"}, nothing}},
                 .firstScene = "Menu"});
        Step();
    }

    // The scene's canvas, with the input manager that the menus listen to.
    Object& Canvas() {
        // The reference turns false once a scene change has destroyed the canvas. The next call
        // then builds a new one with its own input manager, and tests also read the reference to
        // see whether a reload took place.
        if (!canvas) {
            // The leading colons are needed because this method's own name hides the component
            // type inside the class.
            canvas = AddObject("Menu").Add<::Canvas>().Self();
            canvas->Add<InputManager>();
        }
        return *canvas;
    }

    static Widget& AddBox(Object& parent, std::string name, Rect box) {
        return AddWidget(parent, std::move(name)).Pin(anchor::BottomLeft, box.min, box.Size());
    }

    void Key(KeyCode key, bool down) {
        AddKey(key, down);
        Step();
    }
    void Tap(KeyCode key) {
        Key(key, true);
        Key(key, false);
    }
    void Tap(Vec2 point) {
        // Down and up go into separate frames, so that the widgets see a press and then a release.
        AddTouch(0, Down, point);
        Step();
        AddTouch(0, Up, point);
        Step();
    }

    // A fader over the whole screen, for the loader to leave behind.
    UISceneLoader& AddLoader() {
        Object& shade = AddWidget(Canvas(), "Fader").Self();
        auto& fader = shade.Add<UIFader>();
        fader.img = shade.Add<Image>(Color{0, 0, 0, 0});
        // As the street's is until a screen is shown.
        shade.Hide();
        auto& loader = Canvas().Add<UISceneLoader>();
        loader.fader = fader;
        return loader;
    }

    Ref<Object> canvas;
};

TEST_F(StreetMenus, TheDirectionStepsThroughButtonsAndAnAttackClicksTheChosenOne) {
    std::vector<std::string> clicked;
    auto& events = Canvas().Add<UIButtonEvents>();
    for (int i = 0; i < 3; ++i) {
        // Item 0 is the topmost, spanning y from 500 to 564, and each further one lies 100 lower.
        // Pushing down therefore raises the index.
        Button& button =
            AddBox(Canvas(), "Item" + std::to_string(i), {{500, 500 - 100.f * i}, {700, 564 - 100.f * i}})
                .Add<Button>();
        // The index is captured by value, since the loop's variable is gone by the time a click
        // arrives.
        button.OnClick.Add(button, [&clicked, i] { clicked.push_back(std::to_string(i)); });
        events.buttons.push_back(button);
    }
    Step();
    Key("S", true);
    Step(10);
    EXPECT_EQ(events.selected, 1) << "a held push steps once";
    Key("S", false);
    Tap("Down");
    EXPECT_EQ(events.selected, 2);
    EXPECT_EQ(events.buttons[2]->Self().LocalScale(), Vec3(1.1f));
    EXPECT_EQ(events.buttons[1]->Self().LocalScale(), Vec3(1));
    Tap("S");
    EXPECT_EQ(events.selected, 0) << "round to the top";
    // Up from item 0 wraps round to item 2, so both the punch and the jump key below click "2".
    Tap("W");
    Tap("J");
    Tap("Space");
    EXPECT_THAT(clicked, ElementsAre("2", "2"));
    // Fingers still click as ever.
    Tap(Vec2(600, 530));
    EXPECT_THAT(clicked, ElementsAre("2", "2", "0"));
}

TEST_F(StreetMenus, AFighterIsChosenByKeysOrTapsAndTakenIntoTheNextScene) {
    auto& selection = Canvas().Add<UICharSelection>();
    selection.nameField = AddBox(Canvas(), "Name", {{500, 600}, {780, 650}}).Add<Text>();
    selection.nextScene = "Level1";
    selection.loader = AddLoader();
    const char* names[] = {"Robot", "Brawler"};
    for (int i = 0; i < 2; ++i) {
        // The portraits span x from 300 to 500 and from 700 to 900, so the taps at 400 below land
        // on the first.
        Widget& box = AddBox(Canvas(), names[i], {{300 + 400.f * i, 200}, {500 + 400.f * i, 500}});
        auto& portrait = box.Add<UICharSelectionPortrait>();
        portrait.characterName = names[i];
        portrait.playerPrefab = Template(names[i], Template([](Object&) {}));
        portrait.selectedMark = box.Self().AddChild("Mark");
        selection.portraits.push_back(portrait);
    }
    Step();
    EXPECT_EQ(selection.nameField->GetText(), "Robot");
    Tap("D");
    EXPECT_EQ(selection.selected, 1);
    EXPECT_EQ(selection.nameField->GetText(), "Brawler");
    EXPECT_FALSE(selection.portraits[0]->selectedMark->IsShown());
    EXPECT_TRUE(selection.portraits[1]->selectedMark->IsShown());

    // The keys have moved the choice to the second portrait, so this tap only moves it back. The
    // next one hits a portrait that is already chosen, and that confirms it.
    Tap(Vec2(400, 350));
    EXPECT_EQ(selection.selected, 0);
    EXPECT_EQ(Scenes::CurrentName(), "Menu") << "the first tap only chooses";
    Tap(Vec2(400, 350));
    // The prefab is stored at once, before the fade ends, so it is already there when the next
    // scene loads.
    EXPECT_EQ(GlobalGameSettings().Player1Prefab.Name(), "Robot");
    Wait(0.3s);
    EXPECT_EQ(Scenes::CurrentName(), "Menu") << "while the screen darkens";
    // The two waits enclose the fade: it is still running after .3 s and over by about .45 s.
    Wait(0.15s);
    EXPECT_EQ(Scenes::CurrentName(), "Level1");
}

TEST_F(StreetMenus, TheLevelsAreListedFromTheModesSettingsAndOneIsStarted) {
    GlobalGameSettings().LevelData = {{.levelTitle = "Night street", .sceneToLoad = "Level1", .levelId = 1},
                                      {.levelTitle = "Harbour", .sceneToLoad = "Level2", .levelId = 2}};
    Object& list = AddBox(Canvas(), "Levels", {{200, 200}, {1080, 500}}).Self();
    list.Add<RowLayout>();
    auto& selection = Canvas().Add<UILevelSelection>();
    selection.itemParent = list;
    selection.loader = AddLoader();
    // Builds one row. The selection fills in the title from the level's data and shows the mark on
    // the chosen row, so both have to be set here.
    selection.levelItemPrefab = [](Object& item) {
        auto& level = item.Add<UILevelItem>();
        level.title = AddWidget(item, "Title").Add<Text>();
        level.selectedMark = item.AddChild("Mark");
    };
    Step(2);
    ASSERT_EQ(selection.items.size(), 2u);
    EXPECT_EQ(selection.items[1]->title->GetText(), "Harbour");
    EXPECT_TRUE(selection.items[0]->selectedMark->IsShown());

    Tap("Right");
    Tap("Space");
    // This is the level's own levelId, not its place in the list, which would be 1.
    EXPECT_EQ(GlobalGameSettings().currentLevelId, 2);
    Wait(0.5s);
    EXPECT_EQ(Scenes::CurrentName(), "Level2");
}

TEST_F(StreetMenus, AHelpTextHidesTwoSecondsAfterEachShowing) {
    Object& help = AddWidget(Canvas(), "Help").Self();
    help.Add<UIHelpText>();
    Wait(1.9s);
    EXPECT_TRUE(help.IsShown());
    Wait(0.15s);
    EXPECT_FALSE(help.IsShown());
    // Showing it again must start a new count. If the time ran only once, the text would stay up
    // after the second wait.
    help.Show();
    Wait(1.9s);
    EXPECT_TRUE(help.IsShown());
    Wait(0.15s);
    EXPECT_FALSE(help.IsShown());
}

TEST_F(StreetMenus, TheInputListShowsTheBindingsOfTheDeviceInUse) {
    // The template has to be registered before the list builds its rows. The child names are part
    // of the arrangement: labels() below looks up "Label", and the icon check looks up "Icon".
    secret_mode::Resources::AddTemplate(UIInputList::RowResource, [](Object& row) {
        AddWidget(row, "Icon").Add<Image>();
        AddWidget(row, "Label").Add<Text>();
    });
    Object& list = AddWidget(Canvas(), "Controls").Self();
    auto& inputs = list.Add<UIInputList>();
    inputs.actionIcons["Punch"] = Sprite::Icon("sports_mma");
    inputs.touchNote = list.AddChild("UseTheScreen");
    // Reads the rows anew on each call, because they change with the device.
    const auto labels = [&] {
        std::vector<std::string> shown;
        for (const Ref<Object>& row : inputs.Rows())
            shown.push_back(row->Find("Label")->Get<Text>()->GetText());
        return shown;
    };
    // Any key makes the keyboard the device in use; the extra step gives the list a frame to
    // follow.
    Tap("J");
    Step();
    EXPECT_EQ(inputs.Rows().size(), 13u);
    EXPECT_THAT(labels(), testing::Contains("J  Punch"));
    EXPECT_THAT(labels(), testing::Contains("Left Shift  Run"));
    EXPECT_FALSE(inputs.touchNote->IsShown());

    input_queue::AddJoypadStick({1, 0});
    Step(2);
    EXPECT_THAT(labels(), ElementsAre("Joypad a  Jump", "Joypad x  Punch", "Joypad y  Kick",
                                      "Joypad b  Defend", "Joypad rightshoulder  Run"));
    // Row 1 is the joypad's punch, and Punch is the one action that was given an icon above.
    EXPECT_TRUE(inputs.Rows()[1]->Find("Icon")->Get<Image>()->GetSprite());

    Tap(Vec2(640, 360));
    Step();
    EXPECT_EQ(InputManager::Instance->inputType, INPUTTYPE::TOUCHSCREEN);
    EXPECT_THAT(inputs.Rows(), IsEmpty());
    EXPECT_TRUE(inputs.touchNote->IsShown());
}

TEST_F(StreetMenus, TheFrameRateShowsOnlyWhenTheSettingsAskForIt) {
    Object& quiet = AddWidget(Canvas(), "Fps").Self();
    quiet.Add<FPSCounter>();
    Step();
    EXPECT_FALSE(quiet.IsShown());

    // The settings are changed before the second counter is added, so it starts with the rate
    // switched on.
    secret_mode::Resources::SetGameSettings({.showFPSCounter = true});
    Object& shown = AddWidget(Canvas(), "Fps").Self();
    auto& counter = shown.Add<FPSCounter>();
    counter.text = shown.Add<Text>();
    Wait(1s);
    EXPECT_TRUE(shown.IsShown());
    // A test frame lasts a sixtieth of a second, so a full second of frames must read as exactly
    // 60.
    EXPECT_EQ(counter.text->GetText(), "60 FPS");
}

TEST_F(StreetMenus, TheGameOverScreenWaitsForAnyKeyOrTapToRestartOrGoOn) {
    Object& screen = AddWidget(Canvas(), "GameOver").Self();
    auto& over = screen.Add<GameOverScrn>();
    over.text = screen.Add<Text>();
    screen.Hide();
    over.Show(false);
    Step();
    EXPECT_EQ(over.text->GetText(), "Press any key to restart");
    // Pressed just after the screen appears, this must be ignored. The living canvas proves that
    // no scene was loaded.
    Tap("J");
    Step();
    ASSERT_TRUE(canvas) << "a blow still held at the end does not skip it";
    Wait(0.5s);
    // By now the half second has passed and a key counts, even one such as Q that is not among the
    // hero's actions.
    Tap("Q");
    Step();
    // The restarted scene has the same name as before, so the name alone would prove nothing; the
    // destroyed canvas shows the reload.
    EXPECT_FALSE(canvas) << "the level starts again";
    EXPECT_EQ(Scenes::CurrentName(), "Menu");

    // Winning level 1 has to lead to the entry with levelId 2, changing both the scene and
    // currentLevelId.
    GlobalGameSettings().LevelData = {{.sceneToLoad = "Menu", .levelId = 1},
                                      {.sceneToLoad = "Level2", .levelId = 2}};
    GlobalGameSettings().currentLevelId = 1;
    Object& won = AddWidget(Canvas(), "Complete").Self();
    auto& complete = won.Add<GameOverScrn>();
    complete.text = won.Add<Text>();
    complete.Show(true);
    EXPECT_EQ(complete.text->GetText(), "Press any key to continue");
    Wait(0.6s);
    Tap(Vec2(640, 360));
    Step();
    EXPECT_EQ(Scenes::CurrentName(), "Level2");
    EXPECT_EQ(GlobalGameSettings().currentLevelId, 2);
}

TEST_F(StreetMenus, PicturesFadeAndNoticesBlinkInRealTime) {
    // Game time stands still from here on, so whatever fades or blinks below runs on real time.
    Time::SetScale(0);
    Object& picture =
        Canvas().AddChild("Logo", [](Object& logo) { logo.Add<UISpriteFade>().graphic = logo.Add<Image>(); });
    const UISpriteFade& fade = *picture.Get<UISpriteFade>();
    // The flicker sits on the parent and hides only the child, so its own object stays shown while
    // the words are off.
    Object& notice = Canvas().AddChild("PressStart", [](Object& words) {
        words.Add<ButtonFlicker>().target =
            words.AddChild("Words", [](Object& o) { o.Add<Text>("Press start"); });
    });
    ButtonFlicker& blink = *notice.Get<ButtonFlicker>();
    Wait(0.5s);
    // Half faded in after half a second, so the whole fade takes about one second; it is long over
    // at the later check for 1.
    EXPECT_NEAR(fade.graphic->GetColor().a, 0.5f, 0.05f);
    std::vector<bool> shown;
    // Four samples half a second apart must catch the words both on and off. Which comes first is
    // left open.
    for (int i = 0; i < 4; ++i) {
        shown.push_back(blink.target->IsShown());
        Wait(0.5s);
    }
    EXPECT_THAT(shown, testing::Contains(true));
    EXPECT_THAT(shown, testing::Contains(false));
    EXPECT_FLOAT_EQ(fade.graphic->GetColor().a, 1);
    // The words may be in either phase at this moment, and switching the flicker off must not
    // leave them hidden.
    blink.Disable();
    EXPECT_TRUE(blink.target->IsShown()) << "left shown";
}

}  // namespace
