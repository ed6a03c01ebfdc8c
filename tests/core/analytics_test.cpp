/*
 * Logs events through FbAnalytics and reads them back from the file in the data folder, where each
 * line is one JSON object. Written() parses line by line, so a name that broke the line format
 * would throw or show up wrong.
 */
#include <fstream>

#include <nlohmann/json.hpp>

#include "core/analytics/fb_analytics.h"
#include "support/platform_test.h"

namespace {

using testing::ElementsAre;

class AnalyticsFile : public PlatformTest {
protected:
    std::vector<std::string> Written() const {
        std::vector<std::string> names;
        std::ifstream file(dataFolder.Path() / Analytics::FileName);
        for (std::string line; std::getline(file, line);)
            names.push_back(nlohmann::json::parse(line)["event"]);
        return names;
    }
};

TEST_F(AnalyticsFile, AnEventBeforeReadinessIsLostAndLaterOnesAreLines) {
    FbAnalytics::Instance().LogEvent("Early");
    // Readiness comes within these two frames and brings its own "login" line; "Early" is not kept
    // for later.
    Step(2);
    FbAnalytics::Instance().LogEvent("A \"line\"\nbreak");
    EXPECT_THAT(Written(), ElementsAre("login", "A \"line\"\nbreak"));
}

TEST_F(AnalyticsFile, ItStaysBoundedAndKeepsTheNewest) {
    FbAnalytics::Instance().GetReady();
    // At least a million characters in all, written so that both the current and the older file
    // can be held to MostBytes.
    for (int i = 0; i < 1000; ++i) FbAnalytics::Instance().LogEvent(std::string(1000, 'x'));
    FbAnalytics::Instance().LogEvent("Last");
    EXPECT_EQ(Written().back(), "Last");
    for (const char* name : {Analytics::FileName, Analytics::OlderFileName}) {
        EXPECT_LE(std::filesystem::file_size(dataFolder.Path() / name), Analytics::MostBytes);
    }
}

TEST_F(AnalyticsFile, OneThatCannotBeWrittenIsOneWarning) {
    // Every write to /dev/full fails for lack of space, and repeated failures must still add up to
    // one warning.
    std::filesystem::create_symlink("/dev/full", dataFolder.Path() / Analytics::FileName);
    FbAnalytics::Instance().GetReady();
    FbAnalytics::Instance().LogEvent("Again");
    EXPECT_THAT(Warnings(), testing::SizeIs(1));
}

}  // namespace
