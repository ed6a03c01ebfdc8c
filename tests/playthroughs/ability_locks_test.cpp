// Padlocks over the robot's attacks and the forms, opened for an advert as a player would.
#include <fstream>

#include "core/settings/keys.h"
#include "frontend/locks/powe_lock_manager.h"
#include "platform/base/time.h"
#include "support/game_test.h"

namespace {

// With these counts the second test expects slots 0, 1, 12, 13 and 16 to be locked and slot 2 to
// be open.
constexpr const char* Record = R"({"GPPowerUnlockAdOnOff": 1, "GPPowerLockQty": 2,
                                   "GPTPUnlockOnOff": 1, "GPTPLockQty": 1})";

class AbilityLocks : public GameTest {
protected:
    void LaunchCity(bool locksOn = true) {
        const auto file = dataFolder.Path() / "record.json";
        // The stream is a temporary that closes at the end of this statement, so the whole record
        // is on disk before the game is launched with its path.
        std::ofstream(file) << (locksOn ? Record : "{}");
        Launch({.remoteConfig = file.string(), .scene = "GamePlayMain"});
        Wait(1s);
    }

    // Reads the manager's shared instance, so it can only be called once the city has been
    // launched.
    static bool Locked(int n) { return PoweLockManager::Instance->PowerLock[n]->IsShown(); }
};

TEST_F(AbilityLocks, NoneShowUnlessTheRecordAsks) {
    LaunchCity(false);
    for (int n = 0; n < 25; ++n) EXPECT_FALSE(Locked(n)) << n;
}

TEST_F(AbilityLocks, AnAdvertOpensOneForGood) {
    LaunchCity();
    for (int n : {0, 1, 12, 13, 16}) EXPECT_TRUE(Locked(n)) << n;
    EXPECT_FALSE(Locked(2));

    Tap("Attacks");
    // The attack's button is on show, but the padlock over it must get the touch, or the attack
    // could be used while locked.
    EXPECT_FALSE(Touchable("SuperKick").has_value()) << "the padlock takes the finger";
    Tap("Lock0");
    // The offer stops the game's time, yet the advert must still run its course during the wait
    // below.
    EXPECT_EQ(Time::Scale(), 0);
    ASSERT_TRUE(Touchable("WatchVideoBtn1").has_value());
    Tap("WatchVideoBtn1");
    Wait(3.2s);
    Tap("CloseAdvert");
    // The lock opens, the choice is stored and time runs again soon after the advert is closed.
    // The notice of success then goes by itself within about two seconds.
    Wait(0.1s);
    EXPECT_FALSE(Locked(0));
    EXPECT_EQ(Stored(keys::AbilityLock(0)), 1);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(Touchable("RewardedCompleteBackBtn1").has_value());
    Wait(2.1s);
    EXPECT_FALSE(Touchable("RewardedCompleteBackBtn1").has_value());

    // Ends the game and starts it again with the same record, so only the stored value can keep
    // lock 0 open. Lock 1 was never bought with an advert and must come back.
    game.reset();
    LaunchCity();
    EXPECT_FALSE(Locked(0));
    EXPECT_TRUE(Locked(1));
}

}  // namespace
