// What the rest of the game does differently in the yard, where there is no play manager: the form buttons
// answer their lessons, the big map hides the yard's controls, and what dies there plays the yard's effects.
#include "character/forms/button_event_transformation.h"
#include "gameplay/hud/game_ui.h"
#include "gameplay/tutorial/yard_fixture.h"
#include "world/pedestrians/civilian_health.h"

namespace {

class YardCallers : public YardTest {};

TEST_F(YardCallers, AFormButtonChangesTheYardsHeroAndAnswersItsLessonHalfASecondLater) {
    Build();
    Object& buttonObject = AddHiddenObject("CarButton");
    Button& button = buttonObject.Add<Button>();
    auto& form = buttonObject.Add<ButtonEvent_Transformation>();
    form.isGamePlay = false;
    form.Transform_to_this = Players::Car;
    buttonObject.Show();
    Step();
    button.OnClick.Raise();
    EXPECT_FALSE(Shown(tutorial->TutorialBox));
    EXPECT_EQ(manager->temp, Players::Car);
    EXPECT_FALSE(button.IsInteractable());
    Wait(0.45s);
    EXPECT_FALSE(tutorial->istutorial_btn_pressed);
    Wait(0.1s);
    EXPECT_TRUE(tutorial->istutorial_btn_pressed);
    WaitForTheNextStep();
    EXPECT_EQ(tutorial->Counter, 1);
    Wait(1s);
    EXPECT_EQ(manager->CurrentAcivePlayer, Players::Car);
}

TEST_F(YardCallers, TheBigMapHidesTheYardsControlsAndGivesThemBack) {
    Build();
    Ref<GameUI> map =
        AddObject("Maps", [](Object& maps) {
            auto& ui = maps.Add<GameUI>();
            ui.panels = {.miniMap = maps.AddChild("Small"), .bigMap = maps.AddHiddenChild("Large")};
        }).Get<GameUI>();
    Step();
    // Before the lessons open the controls stay away; while they run they come back with the map shut.
    for (const bool underWay : {false, true}) {
        manager->TutorialStartWindow->SetActive(!underWay);
        map->ShowBigMap(true);
        EXPECT_FALSE(Shown(manager->UserControlsTutorial));
        EXPECT_EQ(Time::Scale(), 0);
        map->ShowBigMap(false);
        EXPECT_EQ(Shown(manager->UserControlsTutorial), underWay);
        EXPECT_EQ(Time::Scale(), 1);
    }
}

TEST_F(YardCallers, APasserByKilledInTheYardPlaysTheYardsNextEffect) {
    Build();
    manager->EffectOnDestroyTrafficCars = {AddHiddenObject("Wreck0"), AddHiddenObject("Wreck1")};
    Object& walker = AddObject("Walker");
    walker.SetPosition({4, 0, 2});
    auto& health = walker.Add<CivilianHealth>();
    health.isTutorialObject = true;
    Step();
    health.ApplyDamage(1000, false);
    EXPECT_TRUE(Shown(manager->EffectOnDestroyTrafficCars[0]));
    EXPECT_EQ(manager->EffectOnDestroyTrafficCars[0]->Position(), Vec3(4, 0, 2));
    EXPECT_FALSE(Shown(manager->EffectOnDestroyTrafficCars[1]));
}

}  // namespace
