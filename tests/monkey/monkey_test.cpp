// The monkey let loose in every scene, under the usual record and a random one, with the house's adverts and
// with none. Each case is short; LIRRA_MONKEY_MINUTES makes every case that many minutes of game time, and
// LIRRA_MONKEY_SEED plays another set of seeds (or again the one that a failure printed).
#include "support/monkey.h"

#include <cstdlib>
#include <fstream>

#include "core/loading/game_scene.h"
#include "support/game_test.h"
#include "support/monkey_record.h"

namespace {

struct Case {
    const char* scene;
    bool randomRecord;
    AdvertProvider adverts;
};

std::string CaseName(const testing::TestParamInfo<Case>& info) {
    return std::string(info.param.scene) + (info.param.randomRecord ? "RandomRecord" : "Default") +
           (info.param.adverts == AdvertProvider::House ? "Adverts" : "NoAdverts");
}

void PrintTo(const Case& c, std::ostream* out) { *out << CaseName({c, 0}); }

std::vector<Case> AllCases() {
    std::vector<Case> cases;
    for (GameScene scene :
         {GameScene::UserConsent, GameScene::Splash, GameScene::Cutscene, GameScene::MainMenu,
          GameScene::TutorialScene, GameScene::GamePlayMain, GameScene::secretMode}) {
        for (bool randomRecord : {false, true}) {
            for (AdvertProvider adverts : {AdvertProvider::House, AdvertProvider::None})
                cases.push_back({NameOf(scene), randomRecord, adverts});
        }
    }
    return cases;
}

double FromEnvironment(const char* name, double otherwise) {
    const char* value = std::getenv(name);
    return value ? std::atof(value) : otherwise;
}

class MonkeyPlay : public GameTest, public testing::WithParamInterface<Case> {
protected:
    // Long enough to leave the first screen and do something silly there.
    static constexpr double ShortMinutes = 1;

    // One seed picks the case's record, whether the player is new, the game's own chances and the monkey's.
    uint64_t Seed() const {
        const auto base = static_cast<uint64_t>(FromEnvironment("LIRRA_MONKEY_SEED", 1));
        const auto cases = AllCases();
        const auto index = std::ranges::find_if(cases, [&](const Case& c) {
            return std::string_view(c.scene) == GetParam().scene &&
                   c.randomRecord == GetParam().randomRecord && c.adverts == GetParam().adverts;
        });
        return base * 100 + static_cast<uint64_t>(index - cases.begin());
    }

    Options Chosen(uint64_t seed) {
        Options options{.adverts = GetParam().adverts, .scene = GetParam().scene, .seed = seed};
        if (GetParam().randomRecord) {
            const auto file = dataFolder.Path() / "record.json";
            std::ofstream(file) << RandomRecord(seed);
            options.remoteConfig = file.string();
        }
        return options;
    }
};

TEST_P(MonkeyPlay, NeitherCrashesNorStrandsThePlayer) {
    const uint64_t seed = Seed();
    firstVisit = seed % 2 == 1;
    ringing = true;
    Launch(Chosen(seed));
    Monkey monkey(*game, seed);
    const auto frames = static_cast<int>(FromEnvironment("LIRRA_MONKEY_MINUTES", ShortMinutes) * 60 *
                                         Driver::FramesPerSecond);
    EXPECT_EQ(monkey.Play(frames), "") << monkey.Story() << "again: LIRRA_MONKEY_SEED=" << seed / 100;
    // The figures of a run that went well: its seed and its frames in each scene.
    std::cout << monkey.Story().substr(0, monkey.Story().find('\n') + 1);
}

INSTANTIATE_TEST_SUITE_P(EveryScene, MonkeyPlay, testing::ValuesIn(AllCases()), CaseName);

}  // namespace
