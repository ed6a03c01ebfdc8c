// A new player who quits at any stage of the first run and starts the game again goes on from wherever the
// new start puts them, and is never left with a save that gets no more quest calls.
#include "support/new_player.h"

namespace {

class NewPlayerQuitting : public NewPlayer {
protected:
    struct Case {
        Stage stage;
        // The moment of quitting: once this has come in the stage, and a while on.
        std::function<bool()> moment;
        Duration into;
        // What must come after the new start, and how long a player may take to get there.
        std::function<bool()> next;
        Duration limit;
    };

    // Quits at the case's moment and starts again; false when the moment never comes.
    void QuitAndGoOn(const Case& each) {
        SCOPED_TRACE(NameOf(each.stage));
        ASSERT_TRUE(GoOnUntil(each.moment, AQuest)) << "never reached";
        Wait(each.into);
        ExpectAt(each.stage);
        QuitAndStartAgain();
        EXPECT_TRUE(GoOnUntil(each.next, each.limit))
            << "stuck in the " << NameOf(At()) << " with" << TouchableNow();
    }

    std::function<bool()> In(Stage stage) {
        return [this, stage] { return At() == stage; };
    }
    std::function<bool()> Past(Stage stage) {
        return [this, stage] { return At() > stage; };
    }
    std::function<bool()> Heard(int quest, const char* what) {
        return [this, quest, what] { return NewPlayer::Heard(Quest(quest, what)); };
    }
    std::function<bool()> Call(int quest) { return Heard(quest, "CallStart"); }

    // A new start goes by the splash, and the intro until it has been seen, to the menu; from there by the
    // shop and the modes to the city, where the first call counts down after the first visit's stages.
    static constexpr Duration ToTheMenu = 2min, ToACall = 4min, AQuest = 10min;
};

// One player quits once in each stage, in the order of the road, and after each start again goes on until
// what follows that stage comes: in the launch, the next stage; in the city, the next quest's call.
TEST_F(NewPlayerQuitting, AtEveryStageAndGoesOnFromTheNewStartToTheNextQuestCall) {
    const Case cases[] = {
        {Stage::Consent, In(Stage::Consent), 1s, Past(Stage::Consent), ToTheMenu},
        {Stage::Splash, In(Stage::Splash), 1s, Past(Stage::Splash), ToTheMenu},
        {Stage::Intro, In(Stage::Intro), 10s, Past(Stage::Intro), ToTheMenu},
        {Stage::Menu, In(Stage::Menu), 1s, Past(Stage::Menu), ToTheMenu},
        {Stage::Shop, In(Stage::Shop), 1s, Past(Stage::Shop), ToTheMenu},
        {Stage::Modes, In(Stage::Modes), 0.5s, Past(Stage::Modes), ToTheMenu},
        {Stage::Yard, [&] { return Lesson() == 10; }, 1s, Past(Stage::Yard), ToACall},
        {Stage::Tour, In(Stage::Tour), 4s, Past(Stage::Tour), ToACall},
        // The agent's call comes again, and its gift with it.
        {Stage::Gift, [&] { return Touchable("Answer").has_value(); }, 0.5s, In(Stage::GunGuide), ToACall},
        {Stage::GunGuide, In(Stage::GunGuide), 1s, Call(0), ToACall},
        {Stage::FirstQuest, Heard(0, "AgentLoction"), 1s, Call(0), ToACall},
        {Stage::SecondQuest, Heard(1, "AgentLoction"), 1s, Call(1), ToACall},
    };
    Start();
    for (const Case& each : cases) ASSERT_NO_FATAL_FAILURE(QuitAndGoOn(each));
}

// Quitting in the panther's arrival leaves it behind for good, and quitting in the board's guide brings the
// guide again with the next start; each is a save of its own at the second quest's end.
TEST_F(NewPlayerQuitting, InAStageThatDoesNotComeAgainStillLeavesTheQuestCalls) {
    const auto anyCall = [&] {
        return std::ranges::any_of(events,
                                   [](const std::string& event) { return event.ends_with("CallStart"); });
    };
    const Case cases[] = {
        {Stage::Panther, In(Stage::Panther), 3s, anyCall, ToACall},
        {Stage::Board, In(Stage::Board), 0.5s, Call(BoardQuest), ToACall},
    };
    // The game's first start stores its version, which a save keeps: a start on another version wipes it.
    Start();
    const std::string version = Settings::GetString(keys::Version);
    for (const Case& each : cases) {
        game.reset();
        settings_store::Open(dataFolder.Path());
        Settings::DeleteAll();
        Settings::SetString(keys::Version, version);
        for (const char* done : {keys::UserConsent, keys::IntroSeen, keys::TutorialSceneDone})
            Settings::SetInt(done, 1);
        for (const char* done : {keys::GamePlayFirstRun, keys::ShopGuideDone}) Settings::SetInt(done, 1);
        Settings::SetInt(keys::CurrentQuest, BoardQuest - 1);
        settings_store::SaveNow();
        Start("{}", AdvertProvider::House, scene_names::GamePlayMain);
        GameManager::Instance->CompleteQuest();
        ASSERT_NO_FATAL_FAILURE(QuitAndGoOn(each));
    }
}

}  // namespace
