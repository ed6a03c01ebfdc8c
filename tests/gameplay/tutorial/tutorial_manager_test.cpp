// The yard's controller: its form change, the practice guns, the closing tour, the ring of destruction
// effects, the opening of the lessons and the way out to the city.
#include "core/loading/loading_manager.h"
#include "core/settings/keys.h"
#include "gameplay/tutorial/yard_fixture.h"
#include "platform/storage/settings.h"

namespace {

// Calls the yard's controller directly and checks what is visible before and after time passes.
// Every test runs Build first, since manager is empty until then, then acts, then moves the clock
// with Wait and reads the result through Shown, Sent or the controller's own fields. Several
// delays are pinned from both sides: one wait ends just short of the moment and finds the old
// state, the next steps over it and finds the new. Tests with a table of cases call Restart before
// each Build, so that no case runs on the yard of the one before.
class YardController : public YardTest {};

// Leaving the robot plays a change: the form's own transition when the robot has one, otherwise the generic
// one of two seconds; either way the middle and end effects take half a second each.
TEST_F(YardController, AChangeFromTheRobotArrivesAfterItsTransitionOrTheGenericOne) {
    struct Case {
        bool dedicated;
        double arrives;
    };
    // The arrival time is the transition plus the two effects: 2 + 0.5 + 0.5 = 3 seconds for the
    // generic change, 1 + 0.5 + 0.5 = 2 with the robot's own.
    for (const Case& each : {Case{false, 3}, Case{true, 2}}) {
        SCOPED_TRACE(each.dedicated);
        Restart();
        Build();
        PlayersData& robot = Record(Players::Robot);
        if (each.dedicated) {
            // ToCar is the object shown during the change and ToCar_T its length in seconds. In
            // the other case ToCar stays empty, which Shown reports as not shown, so one check
            // below serves both.
            robot.ToCar = AddHiddenObject("RobotFolds");
            robot.ToCar_T = 1;
        }
        Model(Players::Robot)->SetPosition({5, 0, 5});
        manager->Tramsformation_fun(static_cast<int>(Players::Car));
        EXPECT_FALSE(Shown(Model(Players::Robot)));
        EXPECT_FALSE(Shown(robot.PlayerControles));
        EXPECT_TRUE(Shown(manager->Start_VFX));
        EXPECT_EQ(Shown(robot.ToCar), each.dedicated);
        // The target form is held in temp from the start, while CurrentAcivePlayer stays on the
        // old form until the change arrives.
        EXPECT_EQ(manager->temp, Players::Car);
        // The car is placed while it is still hidden: at the robot's x and z, but two units
        // higher, from (5, 0, 5) to (5, 2, 5).
        EXPECT_EQ(Model(Players::Car)->Position(), Vec3(5, 2, 5));
        EXPECT_TRUE(Sent("TransformToCar"));

        // Stops at 2.9 or 1.9 seconds; the next wait goes on to 3.1 or 2.1, so the arrival must
        // fall in that 0.2 second gap.
        Wait(std::chrono::duration<double>(each.arrives - 0.1));
        EXPECT_EQ(manager->CurrentAcivePlayer, Players::Robot);
        EXPECT_TRUE(Shown(manager->Mid_VFX));
        EXPECT_FALSE(Shown(Model(Players::Car)));
        Wait(0.2s);
        EXPECT_EQ(manager->CurrentAcivePlayer, Players::Car);
        EXPECT_TRUE(Shown(Model(Players::Car)));
        EXPECT_TRUE(Shown(Record(Players::Car).PlayerControles));
        EXPECT_TRUE(Shown(Record(Players::Car).PlayerCamera));
        EXPECT_FALSE(Shown(robot.PlayerCamera));
        EXPECT_FALSE(Shown(robot.ToCar));
        EXPECT_FALSE(Shown(Record(Players::Car).PlayerReverseAnimation));
    }
}

TEST_F(YardController, AFormWithoutATransitionChangesAtOnceAndKeepsItsCameraOn) {
    Build();
    manager->Tramsformation_fun(static_cast<int>(Players::Lirra));
    // Lirra is reached from the robot, so the full three seconds of the generic change have to
    // pass first.
    Wait(3.1s);
    ASSERT_EQ(manager->CurrentAcivePlayer, Players::Lirra);
    manager->Tramsformation_fun(static_cast<int>(Players::Robot));
    // There is no wait before this check: the fixture sets isPlayTransformation for the robot
    // only, so leaving Lirra finishes inside the call.
    EXPECT_EQ(manager->CurrentAcivePlayer, Players::Robot);
    EXPECT_TRUE(Shown(Model(Players::Robot)));
    EXPECT_TRUE(Shown(Record(Players::Robot).PlayerControles));
    EXPECT_TRUE(Shown(Record(Players::Robot).PlayerCamera));
    // Both cameras are on after an immediate change, whereas a timed change switches the old one
    // off.
    EXPECT_TRUE(Shown(Record(Players::Lirra).PlayerCamera));
    EXPECT_FALSE(Shown(Model(Players::Lirra)));
}

// The ammunition window follows the gun, unless the scene keeps it to itself.
TEST_F(YardController, APracticeGunShowsItsAmmunitionAndNoGunTakesItAway) {
    struct Case {
        bool tutorialActive;
        int gun;
        bool windowShown, equipped;
        int selected;
    };
    // Gun 3 selects weapon 2, one less than its number. Gun 0 leaves the selection alone, and with
    // TutorialActive set it leaves the window open and equipped too.
    const Case cases[] = {
        {false, 3, true, true, 2},
        {false, 0, false, false, 7},
        {true, 0, true, true, 7},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(testing::Message() << each.tutorialActive << " " << each.gun);
        Restart();
        Build();
        auto& window = AddObject("Ammo").Add<AmmoCounter>();
        window.GunEquipped = true;
        // The starting value 7 differs from what any case writes, so finding 7 afterwards means
        // that the selection was not touched.
        window.SelectedWeapon = 7;
        manager->AmmoCounterWindow = window;
        manager->TutorialActive = each.tutorialActive;
        Step();
        manager->ActivateGun(each.gun);
        EXPECT_EQ(manager->CurrentGun, each.gun);
        EXPECT_EQ(window.Self().IsActive(), each.windowShown);
        EXPECT_EQ(window.GunEquipped, each.equipped);
        EXPECT_EQ(window.SelectedWeapon, each.selected);
    }
}

TEST_F(YardController, TheLessonsOpenThreeSecondsAfterTheStartButton) {
    Build();
    // Build leaves the controls shown, so they are hidden here; otherwise the last check would
    // pass without the lessons opening.
    manager->UserControlsTutorial->Hide();
    manager->StartTutorial();
    Wait(2.9s);
    EXPECT_TRUE(Shown(manager->TutorialStartWindow));
    Wait(0.2s);
    EXPECT_FALSE(Shown(manager->TutorialStartWindow));
    EXPECT_TRUE(Shown(manager->UserControlsTutorial));
}

TEST_F(YardController, TheTourWalksItsStopsAndEndsTheLessons) {
    Build({.tour = 1});
    manager->ActivateInteractableTutorial();
    EXPECT_FALSE(Shown(manager->MasterUserInterface));
    EXPECT_TRUE(Shown(manager->InteractableTutorialObject));
    EXPECT_TRUE(Shown(manager->InteractableTutorialCameras[0]));
    EXPECT_EQ(manager->InteractableTutorialDialogText->GetText(), "Stop 0");
    EXPECT_TRUE(Sent("Tutorial_InteractAble_Obj"));
    // The fixture gives the first stop one second and the second stop two. This wait ends just
    // inside the second stop, and the next one reaches 3.05 seconds, past the end of the tour.
    Wait(1.05s);
    EXPECT_FALSE(Shown(manager->InteractableTutorialCameras[0]));
    EXPECT_TRUE(Shown(manager->InteractableTutorialCameras[1]));
    EXPECT_EQ(manager->InteractableTutorialDialogText->GetText(), "Stop 1");
    Wait(2s);
    EXPECT_TRUE(Shown(manager->MasterUserInterface));
    EXPECT_TRUE(Shown(manager->TutorialEndWindow));
}

// The skip gives the screen back at once, but the tour keeps its time and ends the lessons at its end.
TEST_F(YardController, ASkippedTourStillEndsTheLessonsAtItsTime) {
    Build({.tour = 1});
    manager->ActivateInteractableTutorial();
    Wait(0.5s);
    manager->SkipInteractableTutorial();
    EXPECT_TRUE(Shown(manager->MasterUserInterface));
    EXPECT_FALSE(Shown(manager->InteractableTutorialObject));
    EXPECT_FALSE(Shown(manager->InteractableTutorialObjectModels));
    // The playing flag drops at the skip, although the tour's clock still runs, so the flag does
    // not tell whether the end window is yet to come.
    EXPECT_FALSE(manager->InteractableTutorialPlaying);
    // 0.5 + 2.4 = 2.9 seconds since the start, just short of the tour's three; the last wait goes
    // to 3.1.
    Wait(2.4s);
    EXPECT_FALSE(Shown(manager->TutorialEndWindow));
    Wait(0.2s);
    EXPECT_TRUE(Shown(manager->TutorialEndWindow));
}

TEST_F(YardController, TheDestructionEffectsAreUsedInTurnAndWrapAround) {
    Build();
    for (int n = 0; n < 3; ++n)
        manager->EffectOnDestroyTrafficCars.push_back(AddHiddenObject("Wreck" + std::to_string(n)));
    // Three effects serve four calls, so the fourth takes the first effect again and has to move
    // it from x = 0 to x = 3.
    const int order[] = {0, 1, 2, 0};
    for (int call = 0; call < 4; ++call) {
        Object& where = AddObject("Car" + std::to_string(call));
        where.SetPosition({static_cast<float>(call), 0, 0});
        manager->EnableParticlesOnKillingTrafficCars(where);
        const Ref<Object>& effect = manager->EffectOnDestroyTrafficCars[order[call]];
        EXPECT_TRUE(Shown(effect)) << call;
        EXPECT_EQ(effect->Position(), where.Position()) << call;
    }
    // The index names the effect to use next, already wrapped: after the fourth call used 0, it is
    // 1.
    EXPECT_EQ(manager->currentkillingEffect, 1);
}

TEST_F(YardController, TheEndWindowLeavesForTheCityAndTheYardCountsAsDone) {
    Build();
    manager->NEW_EndTutorial();
    // The loading screen must open between 0.25 and 0.35 seconds after the call, not at once.
    Wait(0.25s);
    EXPECT_FALSE(Shown(manager->Loader));
    Wait(0.1s);
    EXPECT_TRUE(Shown(manager->Loader));
    EXPECT_EQ(loadingManager::In(*manager->Loader).NextScen, GameScene::GamePlayMain);
    EXPECT_TRUE(loadingManager::In(*manager->Loader).IsNextScen);
    EXPECT_EQ(Settings::GetInt(keys::TutorialSceneDone), 1);
    EXPECT_TRUE(Sent("Tutorial_skip"));
}

TEST_F(YardController, TheSpawnerMakesOneCopyAtItsPointEachTimeItIsSwitchedOn) {
    Build();
    Object& point = AddObject("Point");
    point.SetPosition({3, 0, 4});
    // The spawner is made hidden so that its two fields are filled before it is first switched on.
    Object& spawnerObject = AddHiddenObject("Spawner");
    auto& spawner = spawnerObject.Add<TutorialObjectSpawner>();
    spawner.TutorialObject = AddObject("Cone", [](Object&) {});
    spawner.TutorialSpawnerPoint = point;
    spawnerObject.Show();
    Step();
    const auto copies = [] {
        int found = 0;
        // Counts by name and place, so a cone standing elsewhere is left out, and a copy must keep
        // the name Cone unchanged to be found.
        for (const Object* object : RootObjects())
            found += object->Name() == "Cone" && object->Position() == Vec3(3, 0, 4);
        return found;
    };
    EXPECT_EQ(copies(), 1);
}

}  // namespace
