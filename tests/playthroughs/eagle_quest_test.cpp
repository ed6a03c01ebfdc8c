// A returning player takes the first quest's call, changes to the eagle and flies where its arrow points,
// over the roofs, down onto the quest's marker, and the quest's fight begins.
#include <cmath>
#include <fstream>

#include "character/forms/transformation_animation_manager.h"
#include "content/scenes/city/city_forms.h"
#include "gameplay/manager/game_manager.h"
#include "support/game_test.h"
#include "support/sheets.h"

namespace {

// The first call soon, and without the agent's scene, which a returning player has seen; a hero that the
// roaming enemies cannot wear down on the way.
constexpr const char* Record = R"({"firstCallTime": 2, "SecondCallTime": 12, "Q1CSOnOff": 0,
                                   "PlayerHealth": 100000})";
// Over the towers, and how near the marker the eagle comes down.
constexpr float Cruise = 105, DescendWithin = 4;
// Degrees off the arrow before the eagle turns, and within which it flies on.
constexpr float TurnSlack = 4, AheadWithin = 15;

class EagleQuest : public GameTest {
protected:
    void SetUp() override {
        const auto file = dataFolder.Path() / "record.json";
        std::ofstream(file) << Record;
        ringing = true;
        Launch({.remoteConfig = file.string(), .scene = "GamePlayMain"});
    }

    static GameManager& Manager() { return *GameManager::Instance; }
    static Object& Eagle() { return *TransformationAnimationManager::Active().PlayerModel; }

    // One frame of flight as a player would fly it: up out of the street, round to the arrow, on over the
    // roofs, and down once the marker is below.
    void FlyAFrame() {
        const Object& arrow = *Manager().DirectionArrow;
        const Vec3 at = Eagle().Position(), goal = Manager().QuestObject->Position();
        const bool over = Length(Flat(goal - at)) < DescendWithin;
        const float turn = std::remainder(arrow.WorldEuler().y - Eagle().WorldEuler().y, 360.f);
        const bool high = at.y > Cruise;
        game->Key("Space", !high && !over);
        game->Key("C", over);
        game->Key("Right", !over && turn > TurnSlack);
        game->Key("Left", !over && turn < -TurnSlack);
        game->Key("W", high && !over && std::abs(turn) < AheadWithin);
        game->Step();
    }
};

TEST_F(EagleQuest, TheEagleFollowsItsArrowToTheQuestAndItsFightBegins) {
    ASSERT_TRUE(WaitUntil([this] { return Touchable("Accept").has_value(); }, 15s)) << "no call";
    Stroke("Return");
    ASSERT_TRUE(Manager().OnQuest);
    ASSERT_TRUE(WaitUntil([this] { return Touchable("Horizontal").has_value(); }, 30s)) << "no play";

    Stroke("Tab");
    Stroke(FanKeyOf(Players::Eagel));
    ASSERT_TRUE(WaitUntil(
        [] { return TransformationAnimationManager::Instance->CurrentAcivePlayer == Players::Eagel; }, 5s));
    game->TakeEvents();
    Wait(.5s);
    ASSERT_TRUE(Manager().DirectionArrow->IsActive()) << "the arrow shows the way";

    bool pictured = false;
    const bool arrived = WaitUntil(
        [&] {
            FlyAFrame();
            if (!pictured && Eagle().Position().y > Cruise) {
                KeepIfAsked(game->Draw().picture, "LIRRA_PICTURES", "eagle-over-the-roofs");
                pictured = true;
            }
            return Manager().isQuestStartAtEnemyLocation;
        },
        120s);
    for (const char* key : {"Space", "C", "Left", "Right", "W"}) game->Key(key, false);
    ASSERT_TRUE(arrived) << "at " << testing::PrintToString(Eagle().Position()) << ", the marker at "
                         << testing::PrintToString(Manager().QuestObject->Position());
    EXPECT_TRUE(WaitUntil([] { return Manager().QuestSpawning; }, 30s)) << "the fight";
    const std::vector<std::string> events = game->TakeEvents();
    EXPECT_NE(std::ranges::find(events, "Quest1GangsterLoaction"), events.end())
        << testing::PrintToString(events);
}

}  // namespace
