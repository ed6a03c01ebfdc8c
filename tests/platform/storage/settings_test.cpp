/*
 * Checks that settings survive restarts, kills, full disks, damaged files and folders that cannot
 * be written. Settings are held in memory and written to a database file together at the end of a
 * frame, or when the runtime ends. Tests copy the data folder at a chosen moment, or alter its
 * file while no runtime is open, then start a runtime on the result and read the values back.
 */
#include "platform/storage/settings.h"

#include <fstream>

#include "platform/storage/database.h"
#include "support/full_disk.h"
#include "support/platform_test.h"
#include "support/probe.h"

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::SizeIs;

class StoredSettings : public PlatformTest {
protected:
    fs::path File(const std::string& suffix = "") const {
        return dataFolder.Path() / (settings_store::FileName + suffix);
    }

    static std::string Contents(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    // What a kill at this moment would leave behind.
    std::unique_ptr<TemporaryFolder> Snapshot() const {
        auto copy = std::make_unique<TemporaryFolder>();
        fs::copy(dataFolder.Path(), copy->Path());
        return copy;
    }

    // Emplacing ends the current runtime first, and with it any saving still to be done, before
    // the new one opens its folder.
    void StartOn(const fs::path& folder) { runtime.emplace(RuntimeConfig{.dataFolder = folder}); }
};

TEST_F(StoredSettings, ValuesKeepTheirTypesAcrossARestart) {
    // The length is given because the text contains a zero byte: 26 characters, the zero and two
    // bytes for the accented letter. It serves as both key and value, so neither may be pasted
    // into a statement or cut short.
    const std::string awkward("'; DROP TABLE settings; --\0é", 29);
    Settings::SetInt("Wiped", 1);
    Step();
    Settings::DeleteAll();
    Settings::SetInt("Deleted", 1);
    Settings::SetInt("Coins", -75);
    Settings::SetFloat("Volume", 2);
    Settings::SetString("Version", "12");
    Settings::SetString(awkward, awkward);
    Step();
    // No frame follows, so the deletion must be written as the runtime ends.
    Settings::Delete("Deleted");
    Restart();

    EXPECT_EQ(Settings::GetInt("Coins"), -75);
    EXPECT_EQ(Settings::GetFloat("Volume"), 2);
    EXPECT_EQ(Settings::GetString("Version"), "12");
    EXPECT_EQ(Settings::GetString(awkward), awkward);
    // Text that looks like a number is still text, so the default comes back.
    EXPECT_EQ(Settings::GetInt("Version", -1), -1);
    EXPECT_FALSE(Settings::Has("Wiped"));
    EXPECT_FALSE(Settings::Has("Deleted"));
}

TEST_F(StoredSettings, StoredValuesBeyondWhatTheGameHoldsReadAsAbsent) {
    // Each is stored under its own text.
    const std::string beyond[] = {"1 << 40", "-(1 << 40)", "1e300", "-1e300", "x'00ff'", "NULL"};
    Settings::SetInt("Coins", 75);
    runtime.reset();
    {
        // Opened after the runtime has let go of the file, and closed by the end of the block
        // before the restart.
        Database database(File(), Database::Access::Write);
        for (const std::string& value : beyond) {
            // The value is pasted in as an SQL expression and its text bound as the key. 1 << 40
            // exceeds a 32-bit int and 1e300 a float, while a blob and NULL match no type of
            // setting.
            database.Run(fmt::format("INSERT INTO settings VALUES (?, {})", value).c_str(), {value});
        }
    }
    Restart();
    EXPECT_EQ(Settings::GetInt("Coins"), 75);
    for (const std::string& value : beyond) EXPECT_FALSE(Settings::Has(value)) << value;
}

TEST_F(StoredSettings, AKillLeavesAllOfAFramesWritesOrNone) {
    Settings::SetInt("Coins", 5000);
    Step();
    std::unique_ptr<TemporaryFolder> midFrame;
    Probe& shop = AddObject("Shop").Add<Probe>();
    shop.onUpdate = [] { Settings::SetInt("Coins", 0); };
    shop.onLateUpdate = [&] {
        // Taken between the frame's two writes: a copy with the coins spent but no pistol would be
        // a half-saved purchase.
        midFrame = Snapshot();
        Settings::SetInt("OwnsPistol", 1);
    };
    Step();
    const auto afterFrame = Snapshot();

    StartOn(midFrame->Path());
    EXPECT_EQ(Settings::GetInt("Coins"), 5000);
    EXPECT_EQ(Settings::GetInt("OwnsPistol"), 0);
    StartOn(afterFrame->Path());
    // The default of -1 tells a stored 0 from a missing value.
    EXPECT_EQ(Settings::GetInt("Coins", -1), 0);
    EXPECT_EQ(Settings::GetInt("OwnsPistol"), 1);
}

TEST_F(StoredSettings, AWriteThatFailsHalfWayChangesNothingWarnsOnceAndIsRetried) {
    Settings::SetInt("Coins", 5000);
    Step();
    std::unique_ptr<TemporaryFolder> whileFull;
    {
        const FullDisk full(100'000);
        Settings::SetInt("Coins", 0);
        // Far larger than the room left, so the write fails with the coins' change in the same
        // batch.
        Settings::SetString("Receipt", std::string(400'000, 'x'));
        Wait(3s);
        whileFull = Snapshot();
    }
    EXPECT_THAT(Warnings(), SizeIs(1));
    // Nothing is set again here; the values still held in memory have to be written by a retry.
    Wait(1s);
    const auto withRoom = Snapshot();

    StartOn(whileFull->Path());
    EXPECT_EQ(Settings::GetInt("Coins"), 5000);
    EXPECT_FALSE(Settings::Has("Receipt"));
    StartOn(withRoom->Path());
    EXPECT_EQ(Settings::GetInt("Coins", -1), 0);
    EXPECT_TRUE(Settings::Has("Receipt"));
}

TEST_F(StoredSettings, ADiskThatIsFullAtTheStartLosesNothing) {
    Settings::SetInt("Coins", 5000);
    runtime.reset();
    const FullDisk full(0);
    Restart();
    EXPECT_EQ(Settings::GetInt("Coins"), 5000);
}

TEST_F(StoredSettings, DamagedFilesAreSetAsideAndNeverOverwritten) {
    // Makes the file longer than the 6000 bytes kept below, so the cut really damages it.
    Settings::SetString("Long", std::string(20'000, 'x'));
    runtime.reset();
    const std::string damage[] = {"not a database, though long enough to be mistaken for the head of one",
                                  Contents(File()).substr(0, 6000)};
    for (const std::string& damaged : damage) {
        std::ofstream(File(), std::ios::binary) << damaged;
        Restart();
        EXPECT_THAT(Warnings(), testing::ElementsAre(HasSubstr("cannot be read")));
        EXPECT_FALSE(Settings::Has("Coins"));
        Settings::SetInt("Coins", 1);
        Restart();
        EXPECT_EQ(Settings::GetInt("Coins"), 1);
        // Closes the new file, so that the next round can put its damage in the same place.
        runtime.reset();
    }
    // The numbers keep the second damaged file from replacing the first, and the bytes are
    // unchanged.
    EXPECT_EQ(Contents(File(".unreadable-1")), damage[0]);
    EXPECT_EQ(Contents(File(".unreadable-2")), damage[1]);
}

TEST_F(StoredSettings, WithoutAWritableFolderTheGamePlaysOnAndSavesOnceItCan) {
    // A plain file where a parent folder is needed, so the data folder cannot be made. The name
    // holds characters with a special meaning in a URI.
    const fs::path obstacle = dataFolder.Path() / "odd name?#%";
    std::ofstream(obstacle) << "a file where the folder should be";
    StartOn(obstacle / "lirra");
    Settings::SetInt("Coins", 75);
    Wait(3s);
    EXPECT_EQ(Settings::GetInt("Coins"), 75);
    EXPECT_THAT(Warnings(), SizeIs(1));

    fs::remove(obstacle);
    // No frame runs after the obstacle is removed, so the old runtime saves the coins as it ends,
    // before the new one reads them.
    StartOn(obstacle / "lirra");
    EXPECT_EQ(Settings::GetInt("Coins"), 75);
}

}  // namespace
