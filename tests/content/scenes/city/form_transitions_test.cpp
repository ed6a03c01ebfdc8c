#include "character/forms/transformation_animation_manager.h"
#include "content/effects/folding/folding.h"
#include "content/scenes/city/city_forms.h"
#include "support/game_test.h"

namespace {

class FormChanges : public GameTest {
protected:
    FormChanges() {
        // Two minutes of changes would otherwise meet the timed advert break.
        Launch({.adverts = AdvertProvider::None, .scene = "GamePlayMain"});
        HoldCalls();
        // The street's enemies shoot at whatever form stands there, long enough to kill it.
        GameManager::Instance->PlayerInvincible = true;
    }

    static TransformationAnimationManager& Switcher() { return *TransformationAnimationManager::Instance; }
    static PlayersData& Record(Players form) { return Switcher().PlayerData[static_cast<int>(form)]; }

    struct Shown {
        int rigs = 0, cameras = 0, controls = 0;
    };
    static Shown Count() {
        Shown shown;
        std::vector<const Object*> cameras;
        for (const PlayersData& record : Switcher().PlayerData) {
            shown.rigs += record.PlayerModel && record.PlayerModel->IsActive();
            shown.controls += record.PlayerControles && record.PlayerControles->IsActive();
            if (record.PlayerCamera && record.PlayerCamera->IsActive() &&
                std::ranges::find(cameras, record.PlayerCamera.Ptr()) == cameras.end())
                cameras.push_back(record.PlayerCamera.Ptr());
        }
        shown.cameras = static_cast<int>(cameras.size());
        return shown;
    }

    // What folds for this change: its own fold, or the two halves.
    static bool Folding(Players from, Players to) {
        const PlayersData &leaving = Record(from), &arriving = Record(to);
        for (const Ref<Object>& fold :
             {leaving.ToRobot, leaving.ToCar, leaving.ToEagle, leaving.ToHoverBike, leaving.ToMotorBike,
              leaving.ToPanther, leaving.ToSnake, leaving.ToFlyingRobot, leaving.ToBearWolf,
              leaving.ToScifiBike, leaving.PlayerFarwardAnimation, arriving.PlayerReverseAnimation}) {
            if (fold && fold->IsActive()) return true;
        }
        return false;
    }

    // Through the fan, by its keys, as a player changes form; then until the new form can be played, checking
    // at each frame that the hero is never two things at once.
    void ChangeTo(Players to) {
        const Players from = Switcher().CurrentAcivePlayer;
        const std::vector<FormChoice> choices = FanChoices();
        const auto place = std::ranges::find(choices, to, &FormChoice::form);
        ASSERT_NE(place, choices.end());
        ASSERT_TRUE(WaitUntil([this] { return Touchable("Forms").has_value(); }, 6s))
            << "the fan's button is back after a change";
        Stroke("Tab");
        game->Key(FanKeyOf(to), true);
        game->Step();
        game->Key(FanKeyOf(to), false);
        bool folded = false, filmed = false;
        const Ref<Object> shot = Switcher().Start_VFX->Get<FoldStarter>()->shot;
        const bool arrived = WaitUntil(
            [&] {
                game->Step();
                const Shown shown = Count();
                folded = folded || Folding(from, to);
                filmed = filmed || (shot && shot->IsActive());
                const bool done = Switcher().CurrentAcivePlayer == to && shown.rigs == 1;
                if (!done) {
                    EXPECT_EQ(shown.rigs, 0) << "no rig shows while the hero folds";
                    EXPECT_EQ(shown.controls, 0);
                }
                EXPECT_EQ(shown.cameras, 1);
                return done;
            },
            5s);
        ASSERT_TRUE(arrived);
        EXPECT_TRUE(folded);
        // A change into another form is filmed from round about; the robot made whole again is not.
        EXPECT_EQ(filmed, from != to);
        const Shown shown = Count();
        EXPECT_EQ(shown.controls, 1);
        EXPECT_TRUE(Record(to).PlayerModel->IsActive());
        EXPECT_TRUE(Record(to).PlayerCamera->IsActive());
        EXPECT_TRUE(Record(to).PlayerControles->IsActive());
        Wait(1.5s);
        EXPECT_FALSE(Folding(from, to)) << "every fold has gone once the form has come";
        EXPECT_FALSE(shot->IsActive());
    }
};

TEST_F(FormChanges, EachFormOfTheFanFoldsFromTheRobotAndBackWithOneRigCameraAndControlsAtATime) {
    ChangeTo(Players::Robot);
    for (const FormChoice& choice : FanChoices()) {
        if (choice.form == Players::Robot || !Record(choice.form).PlayerModel) continue;
        SCOPED_TRACE(choice.label);
        ChangeTo(choice.form);
        ChangeTo(Players::Robot);
    }
}

// Two forms that are not the robot fold in two halves, the old one's in and the new one's out.
TEST_F(FormChanges, OneFormFoldsIntoAnotherInTwoHalves) {
    std::vector<Players> others;
    for (const FormChoice& choice : FanChoices())
        if (choice.form != Players::Robot && Record(choice.form).PlayerModel) others.push_back(choice.form);
    if (others.size() < 2) GTEST_SKIP() << "the city has fewer than two forms besides the robot";
    ChangeTo(others[0]);
    ChangeTo(others[1]);
    ChangeTo(others[0]);
}

}  // namespace
