// Which padlocks the remote record shows, and which stay open for good.
#include "frontend/locks/powe_lock_manager.h"

#include <set>

#include "core/remote/morvane_data_manager.h"
#include "core/settings/keys.h"
#include "frontend/adverts/ad_manager.h"
#include "platform/storage/settings.h"
#include "support/platform_test.h"

namespace {

// Two groups of padlocks, each with a switch and a quantity. As the cases below show, the power
// pair governs places 0 to 11 and the forms pair places 12 to 24.
struct Record {
    int powerOn, powerQty, formsOn, formsQty;
};

class Padlocks : public PlatformTest {
protected:
    // Twenty-five hidden padlocks, as the city has, under the record given.
    PoweLockManager& Build(const Record& record, int rewardType = 0) {
        // The record is filled in before the manager is even added, so that the manager finds the
        // final values when it first reads them.
        auto& remote = AddObject("Remote").Add<MorvaneDataManager>();
        remote._ServerGameData.GPPowerUnlockAdOnOff = record.powerOn;
        remote._ServerGameData.GPPowerLockQty = record.powerQty;
        remote._ServerGameData.GPTPUnlockOnOff = record.formsOn;
        remote._ServerGameData.GPTPLockQty = record.formsQty;
        remote._ServerGameData.GPPowerRewardAdType = rewardType;
        // The padlocks hang hidden under the manager's object, so one that is active after the
        // Step was shown by the manager.
        Object& root = AddObject("Locks");
        auto& locks = root.Add<PoweLockManager>();
        for (int n = 0; n < 25; ++n)
            locks.PowerLock.push_back(root.AddHiddenChild("Lock" + std::to_string(n)));
        Step();
        return locks;
    }

    // Gives the places in PowerLock and not the objects, so that a failure prints readable
    // numbers.
    static std::set<int> ShownLocks(const PoweLockManager& locks) {
        std::set<int> shown;
        for (int n = 0; n < static_cast<int>(locks.PowerLock.size()); ++n) {
            if (locks.PowerLock[n]->IsActive()) shown.insert(n);
        }
        return shown;
    }
};

TEST_F(Padlocks, TheRecordSaysWhichShow) {
    struct Case {
        Record record;
        std::set<int> shown;
    };
    // A power quantity from 1 to 12 shows that many padlocks from place 0, while 0 and 13 show
    // none. In the forms group the quantity is not a count of padlocks: 1 shows three of them (12,
    // 13 and 16), 3 shows seven (12 to 18) and 12 shows all thirteen. There too 13 shows none, and
    // a switch at 0 hides its group whatever the quantity.
    const Case cases[] = {
        {{0, 3, 0, 3}, {}},
        {{1, 3, 0, 0}, {0, 1, 2}},
        {{1, 0, 0, 0}, {}},
        {{1, 13, 0, 0}, {}},
        {{1, 12, 0, 0}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
        {{0, 0, 1, 1}, {12, 13, 16}},
        {{0, 0, 1, 3}, {12, 13, 14, 15, 16, 17, 18}},
        {{0, 0, 1, 12}, {12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24}},
        {{0, 0, 1, 13}, {}},
    };
    for (const Case& each : cases) {
        // A failing case names itself by its two pairs: {1, 12, 0, 0} prints as "112 00".
        SCOPED_TRACE(testing::Message() << each.record.powerOn << each.record.powerQty << " "
                                        << each.record.formsOn << each.record.formsQty);
        // Each case needs a fresh start, or the record and manager of the case before would still
        // be there.
        Restart();
        EXPECT_EQ(ShownLocks(Build(each.record)), each.shown);
    }
}

TEST_F(Padlocks, OneOpenedInAnEarlierRunStaysHidden) {
    // Stored before Build, as an earlier run would have left it. A quantity of 7 would show places
    // 0 to 6, and only 5 drops out.
    Settings::SetInt(keys::AbilityLock(5), 1);
    EXPECT_EQ(ShownLocks(Build({1, 7, 0, 0})), (std::set<int>{0, 1, 2, 3, 4, 6}));
}

TEST_F(Padlocks, WithAdvertsSwitchedOffEveryTapSaysThereIsNoVideo) {
    auto& ads = AddObject("Ads").Add<AdManager>();
    // The offer starts visible and the notice hidden, so both checks below need the tap to have
    // changed something.
    ads.CoinsDialogBox1 = AddObject("Offer");
    ads.VideoNotAvailableDialogBox1 = AddHiddenObject("NoVideo");
    PoweLockManager& locks = Build({1, 3, 0, 0}, 1);
    locks.LockButtonClick_Fun(1);
    EXPECT_THAT(Warnings(), testing::Contains(testing::HasSubstr("AD NOT AVAILABLE")));
    EXPECT_TRUE(ads.VideoNotAvailableDialogBox1->IsActive());
    EXPECT_FALSE(ads.CoinsDialogBox1->IsActive());
    // The refused tap must not leave the game's time stopped.
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(Padlocks, TheCountDownEndsWithoutAnAdvertWhenClosed) {
    PoweLockManager& locks = Build({1, 3, 0, 0});
    locks.RewardedInterstialAdPanel = AddHiddenObject("CountDown");
    locks.ShowInterstialRewardedAd();
    // Partway through the count, with the panel still up, so that closing it is what ends the
    // count.
    Wait(1.5s);
    EXPECT_TRUE(locks.RewardedInterstialAdPanel->IsActive());
    locks.CloseADDPanel();
    EXPECT_FALSE(locks.startAd);
    EXPECT_FALSE(locks.RewardedInterstialAdPanel->IsActive());
}

}  // namespace
