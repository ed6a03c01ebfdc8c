/*
 * Feeds the remote record from files and from a local web server and checks which values come into
 * force, what is stored and how many warnings appear. Start launches the runtime on a source with
 * Defaults as the record; Fetch also clears the settings first and then steps until the copy is
 * stored, which marks the end of the fetch. Tests that expect no fetch to finish must therefore
 * use Start, as Fetch would loop forever.
 */
#include <fstream>

#include <nlohmann/json.hpp>
#include <sys/stat.h>

#include "core/analytics/fb_analytics.h"
#include "core/remote/morvane_data_manager.h"
#include "platform/storage/settings.h"
#include "support/platform_test.h"
#include "support/web_server.h"

namespace {

using testing::IsEmpty;
using testing::SizeIs;

const ServerGameData Defaults{
    .SecretModeTimer = 900, .PlayerHealth = 1000, .MCSSkipTime = 2, .QuestOrder = {1}};

class RemoteRecord : public PlatformTest {
protected:
    void Start(const std::string& source, bool analyticsReady = true) {
        Restart({.web = {.remoteSettings = source}});
        if (analyticsReady) FbAnalytics::Instance().GetReady();
        // Set after the component is added but before the first step, so the defaults are in place
        // when the fetch begins.
        AddObject("Remote").Add<MorvaneDataManager>()._ServerGameData = Defaults;
        Step();
    }

    // The copy is stored when the fetch has ended, well or badly.
    void Fetch(const std::string& source) {
        // A copy left by an earlier fetch would end the loop below at once, before the new answer
        // had come.
        Settings::DeleteAll();
        Start(source);
        while (!Settings::Has(keys::RemoteRecord)) {
            downloads::AwaitQuickAnswers();
            Step();
        }
    }

    std::string FileOf(const std::string& text) {
        const auto file = dataFolder.Path() / "record.json";
        // The temporary stream closes at the end of the statement, so the file is complete before
        // its path is returned. Each call overwrites the same file.
        std::ofstream(file) << text;
        return file;
    }
};

TEST_F(RemoteRecord, EveryFieldOfTheJsonReachesAFieldOfItsOwn) {
    auto json = nlohmann::json::parse(Defaults.ToJson());
    // All members but QuestOrder are taken as ints, and the list adds the one. A field added to
    // the struct but not to ToJson makes the two counts differ.
    EXPECT_EQ(json.size(), (sizeof Defaults - sizeof Defaults.QuestOrder) / sizeof(int) + 1);
    int next = 10;
    // Gives each number a value of its own, 11, 12 and so on, so that two fields swapped on the
    // way show up.
    for (auto& value : json) value = value.is_array() ? nlohmann::json{3, 1, 2} : nlohmann::json(++next);

    const WebServer server(WebServer::Answer(json.dump()));
    Fetch(server.Address());
    EXPECT_EQ(nlohmann::json::parse(RemoteData().ToJson()), json);
    // Read directly from the member: if reading and writing both mixed up the same two names, the
    // round trip above would still match.
    EXPECT_EQ(RemoteData().firstCallTime, json["firstCallTime"]);
    EXPECT_EQ(Settings::GetString(keys::RemoteRecord), json.dump());
    EXPECT_THAT(Warnings(), IsEmpty());
}

TEST_F(RemoteRecord, AnUnusableFieldKeepsItsValueWhileTheOthersAreTaken) {
    ServerGameData expected = Defaults;
    expected.AO = 1;
    // Each bad member travels beside a good AO, which must still be taken. 2147483648 is one more
    // than an int holds, and a list with one bad element is refused whole, leaving {1}.
    // PlayerHealth is also refused at zero or below, though those are valid ints.
    for (const char* member :
         {R"("Unknown": 1)", R"("SecretModeTimer": "60")", R"("SecretModeTimer": 1.5)",
          R"("SecretModeTimer": null)", R"("SecretModeTimer": true)", R"("SecretModeTimer": 2147483648)",
          R"("MCSSkipTime": 1e60)", R"("QuestOrder": [2, "x"])", R"("QuestOrder": 2)", R"("PlayerHealth": 0)",
          R"("PlayerHealth": -5)"}) {
        Fetch(FileOf(fmt::format(R"({{"AO": 1, {}}})", member)));
        EXPECT_TRUE(RemoteData() == expected) << member;
    }
}

TEST_F(RemoteRecord, ABadSourceLeavesTheRecordInForceWithOneWarning) {
    const auto expectRefused = [&](const std::string& source) {
        Fetch(source);
        EXPECT_TRUE(RemoteData() == Defaults) << source;
        EXPECT_THAT(Warnings(), SizeIs(1)) << source;
    };
    const std::string good = R"({"AO": 1})";
    // Still valid JSON, since trailing spaces are allowed, but nine bytes over the limit, so only
    // its length can get it refused.
    const std::string tooLong = good + std::string(Web::MostRemoteBytes, ' ');
    for (const std::string& text : std::vector<std::string>{"", "[1]", "7", R"({"AO": 1)", "\xff\xfe",
                                                            std::string(60'000, '['), tooLong}) {
        expectRefused(FileOf(text));
        const WebServer server(WebServer::Answer(text));
        expectRefused(server.Address());
    }
    // The body is good both times, so the status alone must lead to refusal. Following the
    // redirect would read a local file and set AO to 1.
    for (const std::string& status :
         {std::string("404 Not Found"), "302 Found\r\nLocation: file://" + FileOf(good)}) {
        const WebServer server(WebServer::Answer(good, status));
        expectRefused(server.Address());
    }
    // The temporary server is gone after this statement, so nothing listens at the address any
    // more.
    const std::string abandoned = WebServer({}).Address();
    expectRefused(abandoned);
    const auto pipe = dataFolder.Path() / "pipe";
    // Opening a pipe that has no writer normally blocks, so a plain read of this path would hang
    // the fetch.
    mkfifo(pipe.c_str(), 0600);
    for (const auto& path : {pipe, dataFolder.Path(), dataFolder.Path() / "missing"}) expectRefused(path);
}

TEST_F(RemoteRecord, FramesGoOnAndTheGameCanQuitWhileAServerStaysSilent) {
    const WebServer server({});
    Start(server.Address());
    Wait(5s);
    EXPECT_FALSE(Settings::Has(keys::RemoteRecord));
    EXPECT_TRUE(RemoteData() == Defaults);
    // Restarts with the request still open; the shutdown must neither wait for the server nor
    // warn.
    Restart();
    EXPECT_THAT(Warnings(), IsEmpty());
}

TEST_F(RemoteRecord, WithoutAnalyticsOrASourceTheDefaultsStandAndNotAnEarlierCopy) {
    const std::string file = FileOf(R"({"AO": 1})");
    // Leaves a stored copy with AO at 1. Start does not clear the settings, so if that copy were
    // applied, the comparison with Defaults would fail.
    Fetch(file);
    for (const auto& [source, analyticsReady] : {std::pair(file, false), {"", true}}) {
        Start(source, analyticsReady);
        downloads::AwaitQuickAnswers();
        Wait(1s);
        EXPECT_TRUE(RemoteData() == Defaults);
    }
    EXPECT_THAT(Warnings(), IsEmpty());
}

TEST_F(RemoteRecord, TwoGigabytesAreLowMemory) {
    // The limit is inclusive: 2048 counts as low, 2049 does not.
    for (const int megabytes : {2048, 2049}) {
        Restart({.device = {.systemMemoryMb = megabytes}});
        EXPECT_EQ(AddObject("Remote").Add<MorvaneDataManager>().isLowQualityMobile, megabytes == 2048);
    }
}

}  // namespace
