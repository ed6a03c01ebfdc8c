/*
 * Drives TransformationAnimationManager from one form to another and checks, at chosen moments,
 * which model, camera, controls and hud are on. The fixture builds a whole scene and hands out
 * live records, so a test first adjusts a record or the active form, then calls Tramsformation_fun
 * and waits. Waits stop a little before or after a step is due; ExpectBetweenForms and
 * ExpectArrived describe the two sides of a transition's end.
 */
#include "character/forms/transformation_animation_manager.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "character/forms/button_event_transformation.h"
#include "character/forms/change_emerald_target.h"
#include "core/analytics/fb_analytics.h"
#include "gameplay/manager/game_manager.h"
#include "platform/ui/button.h"
#include "support/platform_test.h"

namespace {

using testing::ElementsAre;

// A rig as content makes one: a model, a camera, controls and a form button.
struct Rig {
    Object* model;
    Object* camera;
    Object* controls;
    Object* button;
};

// Three rigs: the robot, which plays a transition when left; the car, whose rig sits under the car kit's
// parent and which changes at once; the eagle, which has no transition of its own from the robot.
class FormSwitch : public PlatformTest {
protected:
    // Goes into ToCar_T, so it is the whole length of the robot's own transition to the car.
    static constexpr float ToCarSeconds = 2;
    // The first and last steps of the generic sequence. With 1.2 s and 1 s between them, the steps
    // end at 0.5, 1.7, 2.7 and 3.5 s, which the waits below are built on.
    static constexpr float RobotForward = 0.5f, RobotReverse = 0.8f;

    FormSwitch() { Build(); }

    // Build reassigns the fixture's pointers and rigs, so an object taken from the scene before
    // this call must not be used after it.
    void Rebuild() {
        Restart();
        Build();
    }

    void Build() {
        FbAnalytics::Instance().GetReady();
        game = &AddObject("GameManager").Add<GameManager>();
        switcher = &AddObject("Forms").Add<TransformationAnimationManager>();
        game->UserInterface = &AddObject("UserInterface");
        game->MapCanvas = &AddObject("MapCanvas");
        switcher->Start_VFX = &AddHiddenObject("Start");
        switcher->Mid_VFX = &AddHiddenObject("Mid");
        switcher->End_VFX = &AddHiddenObject("End");
        switcher->TransformationParticles = &AddHiddenObject("Particles");

        robot = AddRig(Players::Robot, "Robot", AddObject("Robot"));
        PlayersData& leaving = Record(Players::Robot);
        leaving.isPlayTransformation = true;
        leaving.AnimationFarwardTime = RobotForward;
        leaving.AnimationReverseTime = RobotReverse;
        leaving.PlayerFarwardAnimation = &AddObject("RobotFolding");
        leaving.ToCar = &AddHiddenObject("RobotToCar");
        leaving.ToCar_T = ToCarSeconds;
        // The model sits under a hidden parent, so showing the model alone would not make it
        // active.
        car = AddRig(Players::Car, "Car", AddHiddenObject("CarKit").AddChild("Car"));
        eagle = AddRig(Players::Eagel, "Eagle", AddHiddenObject("Eagle"));
        // AddRig makes these shown, so the two forms not in play have to be put away; their models
        // are hidden already.
        for (const Rig& rig : {car, eagle}) rig.controls->Hide(), rig.camera->Hide();
        // Away from the origin and turned, so that something left at its default place is told
        // from something moved to the robot.
        robot.model->SetPosition({10, 0, 20}).SetWorldEuler({0, 90, 0});
        Step();  // the play manager starts the scene, in the robot form and with the map shown
    }

    // Fills the form's record and returns the same objects as plain pointers, so a check on the
    // Rig sees what the manager does through the record.
    Rig AddRig(Players form, const std::string& name, Object& model) {
        PlayersData& record = Record(form);
        record.PlayerName = name;
        record.PlayerModel = &model;
        record.PlayerCamera = &AddObject(name + "Camera");
        record.PlayerControles = &AddObject(name + "Controls");
        record.Transformation_btn = &AddObject(name + "Button");
        record.PlayerReverseAnimation = &AddHiddenObject(name + "Unfolding");
        return {&model, &*record.PlayerCamera, &*record.PlayerControles, &*record.Transformation_btn};
    }

    // A reference into the manager's own list, so writing to it changes how the next
    // transformation runs. The enum value is the index.
    PlayersData& Record(Players form) { return switcher->PlayerData[static_cast<int>(form)]; }

    // Whether the rig can be seen and steered.
    static bool Playable(const Rig& rig) {
        return rig.model->IsActive() && rig.camera->IsActive() && rig.controls->IsActive();
    }

    // The hud is away and the call timer held exactly while no rig is playable.
    void ExpectBetweenForms(const char* when) {
        // Cameras are left out, as the old form's camera stays on until the transition ends.
        for (const Rig& rig : {robot, car, eagle}) EXPECT_FALSE(rig.model->IsActive()) << when;
        EXPECT_FALSE(game->UserInterface->IsActive()) << when;
        EXPECT_FALSE(game->MapCanvas->IsActive()) << when;
        EXPECT_TRUE(game->CallTimerStop) << when;
    }

    void ExpectArrived(Players form, const Rig& rig) {
        EXPECT_EQ(switcher->CurrentAcivePlayer, form);
        EXPECT_TRUE(Playable(rig));
        EXPECT_TRUE(game->UserInterface->IsActive());
        EXPECT_FALSE(game->CallTimerStop);
    }

    // Takes the file as one JSON object a line and keeps the names in the order written; the
    // prefix drops other events.
    std::vector<std::string> Events() const {
        std::vector<std::string> names;
        std::ifstream file(dataFolder.Path() / Analytics::FileName);
        for (std::string line; std::getline(file, line);) {
            const std::string name = nlohmann::json::parse(line)["event"];
            if (name.starts_with("TransformTo")) names.push_back(name);
        }
        return names;
    }

    GameManager* game = nullptr;
    TransformationAnimationManager* switcher = nullptr;
    Rig robot{}, car{}, eagle{};
};

TEST_F(FormSwitch, LeavingAFormWithoutATransitionIsImmediateAndWhereTheOldOneStood) {
    // The active form is set by hand. Build gives the eagle's record no transition, so the change
    // finishes inside the call and needs no wait.
    switcher->CurrentAcivePlayer = Players::Eagel;
    eagle.model->Show();
    eagle.model->SetPosition({3, 4, 5}).SetWorldEuler({0, 30, 0});
    switcher->Tramsformation_fun(Players::Car);

    ExpectArrived(Players::Car, car);
    EXPECT_TRUE(car.model->Parent()->IsActive()) << "the car kit's parent comes on with the car";
    EXPECT_FALSE(eagle.model->IsActive());
    EXPECT_FALSE(eagle.camera->IsActive());
    // The new model comes out half a unit higher than the old one stood: y 4 becomes 4.5, with x,
    // z and heading kept.
    EXPECT_THAT(car.model->Position(), IsNear(Vec3(3, 4.5f, 5)));
    EXPECT_NEAR(car.model->WorldEuler().y, 30, 0.01f);
}

// The second row clears ToCar, so the car falls back on the generic steps: 0.5 + 1.2 + 1 + 0.8 =
// 3.5 s. The eagle takes the same 3.5 s with ToCar in place, since that transition serves the car
// alone.
TEST_F(FormSwitch, ATransitionOfItsOwnLastsItsTimeAndTheGenericOneItsFourSteps) {
    const struct {
        Players to;
        bool dedicated;
        float seconds;
    } cases[] = {
        {Players::Car, true, ToCarSeconds},
        {Players::Car, false, RobotForward + 1.2f + 1 + RobotReverse},
        {Players::Eagel, true, RobotForward + 1.2f + 1 + RobotReverse},
    };
    for (const auto& each : cases) {
        Rebuild();
        if (!each.dedicated) Record(Players::Robot).ToCar = nullptr;
        const Rig& into = each.to == Players::Car ? car : eagle;
        switcher->Tramsformation_fun(each.to);
        // The target is known from the start, while CurrentAcivePlayer keeps the old form until
        // the end.
        EXPECT_EQ(switcher->temp, each.to);
        Wait(std::chrono::duration<double>(each.seconds - 0.1));
        ExpectBetweenForms("just before the end");
        EXPECT_EQ(switcher->CurrentAcivePlayer, Players::Robot);
        EXPECT_TRUE(robot.camera->IsActive()) << "the old camera watches the transition";
        // Crosses the end: from 1.9 to 2.05 s in the first row, from 3.4 to 3.55 s in the others.
        Wait(0.15s);
        ExpectArrived(each.to, into);
        EXPECT_FALSE(robot.camera->IsActive());
        EXPECT_FALSE(Record(Players::Robot).ToCar && Record(Players::Robot).ToCar->IsActive());
    }
}

TEST_F(FormSwitch, TheGenericSequencePlaysItsEffectsInTurn) {
    switcher->Tramsformation_fun(Players::Eagel);
    const Object& folding = *Record(Players::Robot).PlayerFarwardAnimation;
    const Object& unfolding = *Record(Players::Eagel).PlayerReverseAnimation;
    EXPECT_TRUE(switcher->Start_VFX->IsActive());
    EXPECT_THAT(folding.Position(), IsNear(Vec3(10, 0, 20)));
    // At 0.55 s the folding is over, and the unfolding is not due before 1.7 s, so neither shows.
    Wait(std::chrono::duration<double>(RobotForward + 0.05));
    EXPECT_FALSE(folding.IsActive());
    EXPECT_FALSE(unfolding.IsActive());
    Wait(1.2s);
    EXPECT_TRUE(switcher->Mid_VFX->IsActive());
    EXPECT_TRUE(unfolding.IsActive());
    EXPECT_FALSE(switcher->End_VFX->IsActive());
    Wait(1s);
    EXPECT_TRUE(switcher->End_VFX->IsActive());
    // Goes from 2.75 to 3.75 s, past the end at 3.5 s.
    Wait(1s);
    EXPECT_FALSE(unfolding.IsActive());
    EXPECT_TRUE(switcher->TransformationParticles->IsActive());
    ExpectArrived(Players::Eagel, eagle);
}

// The car's record has no transition, so the five seconds run from the call itself: the button is
// still off at 4.9 s and on at 5.1 s.
TEST_F(FormSwitch, TheFormButtonComesBackFiveSecondsAfterAChange) {
    switcher->CurrentAcivePlayer = Players::Car;
    switcher->Tramsformation_fun(Players::Eagel);
    Wait(4.9s);
    for (const Rig& rig : {robot, car, eagle}) EXPECT_FALSE(rig.button->IsActive());
    Wait(0.2s);
    EXPECT_TRUE(eagle.button->IsActive());
    EXPECT_FALSE(robot.button->IsActive());
}

TEST_F(FormSwitch, EachChangeIsCountedByTheFormItLeadsTo) {
    switcher->Tramsformation_fun(Players::Car);
    // Outlasts the 2 s transition, so that the way back starts from the car. That one is
    // immediate, and its event is read without a wait.
    Wait(3s);
    switcher->Tramsformation_fun(Players::Robot);
    EXPECT_THAT(Events(), ElementsAre("TransformToCar", "TransformToRobot"));
}

// What re-aims at the player must find the new form active and showing, never the rig that has just hidden.
TEST_F(FormSwitch, FollowersAreToldOnceTheNewFormIsTheActiveOne) {
    struct Follower : Component {
        std::vector<std::pair<Players, bool>> heard;
        void Heard() {
            // Looked up during the call, so each entry keeps what a listener would find at that
            // moment.
            const PlayersData& active = TransformationAnimationManager::Active();
            heard.emplace_back(TransformationAnimationManager::Instance->CurrentAcivePlayer,
                               active.PlayerModel->IsActive());
        }
    };
    Follower& boss = AddObject("Boss").Add<Follower>();
    ChangeEmeraldTarget::OnEemraldTargetChange.Add(boss, &Follower::Heard);

    switcher->Tramsformation_fun(Players::Car);
    EXPECT_TRUE(boss.heard.empty()) << "not while the robot is still the active form";
    Wait(std::chrono::duration<double>(ToCarSeconds + 0.05));
    switcher->Tramsformation_fun(Players::Robot);
    using Heard = std::pair<Players, bool>;
    EXPECT_THAT(boss.heard, ElementsAre(Heard{Players::Car, true}, Heard{Players::Robot, true}));
}

// The play manager may change form again while a change is playing (a quest that starts): the later change
// has the last word, and the earlier one, finishing first, must not bring its own rig out beside it.
TEST_F(FormSwitch, AChangeBegunDuringAnotherLeavesOnlyTheLaterForm) {
    switcher->Tramsformation_fun(Players::Car);
    Wait(0.5s);
    switcher->Tramsformation_fun(Players::Eagel);
    // Now at 2.5 s: the first change was due at 2 s, while the second, begun at 0.5 s, is due at 4
    // s.
    Wait(std::chrono::duration<double>(ToCarSeconds));
    ExpectBetweenForms("as the first change ends");
    EXPECT_FALSE(car.camera->IsActive());
    Wait(3s);
    ExpectArrived(Players::Eagel, eagle);
    // ExpectArrived looks at the eagle alone, so the two other rigs are checked part by part.
    for (const Rig& rig : {robot, car}) {
        EXPECT_FALSE(rig.model->IsActive());
        EXPECT_FALSE(rig.camera->IsActive());
        EXPECT_FALSE(rig.controls->IsActive());
    }
}

TEST_F(FormSwitch, AFormButtonChangesIntoItsForm) {
    Object& button = AddObject("CarButton", [](Object& built) {
        built.Add<Button>();
        built.Add<ButtonEvent_Transformation>().Transform_to_this = Players::Car;
    });
    Step();
    button.Get<Button>()->OnClick.Raise();
    EXPECT_EQ(switcher->temp, Players::Car);
    Wait(std::chrono::duration<double>(ToCarSeconds + 0.05));
    ExpectArrived(Players::Car, car);
}

}  // namespace
