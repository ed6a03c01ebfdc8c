/*
 * Checks when components are created, enabled, started, updated, disabled and destroyed. Probes
 * write their name and the event into one shared diary, and the tests compare its entries in exact
 * order. A frame is run either with a plain Step or with RunFrame and a chosen length, which
 * decides whether a physics step falls into it. Read takes the entries out, so a later expectation
 * covers just what came after it.
 */
#include "support/platform_test.h"
#include "support/probe.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ComponentLife : public PlatformTest {
protected:
    // The probes write into the diary as they end.
    ~ComponentLife() override { runtime.reset(); }

    Diary Read() { return std::exchange(diary, {}); }
    Probe& AddProbe(const std::string& name) { return AddObject(name).Add<Probe>(name, diary); }

    // Gone before the base class's members are, so the runtime must be reset while this still
    // exists.
    Diary diary;
};

TEST_F(ComponentLife, ABuildIsWiredWholeThenRunsInBuildOrder) {
    AddObject("Top", [&](Object& top) {
        top.AddChild("Child").Add<Probe>("a", diary);
        // Created in its turn, between "a" and "b", but not enabled and therefore never started or
        // updated.
        top.Add<Probe>("off", diary).Disable();
        top.AddHiddenChild("Hidden").Add<Probe>("hidden", diary);
        top.Add<Probe>("b", diary);
        // No callback runs until the builder has returned, so components can be wired to ones
        // added further down.
        EXPECT_THAT(diary, IsEmpty());
    });
    EXPECT_THAT(Read(), ElementsAre("a create", "a enable", "off create", "b create", "b enable"));

    // A frame of 0.02 s holds exactly one physics step; a plain Step is shorter and its first
    // frame has none.
    runtime->RunFrame(0.02);
    EXPECT_THAT(Read(), ElementsAre("a start", "b start", "a physics", "b physics", "a update", "b update",
                                    "a late", "b late"));

    FindNamed("Top")->Find("Hidden")->Show();
    EXPECT_THAT(Read(), ElementsAre("hidden create", "hidden enable"));
}

TEST_F(ComponentLife, SwitchingOffAndOnKeepsItsPlaceAndDoesNotStartAgain) {
    Probe& first = AddProbe("a");
    AddProbe("b");
    Step();
    Read();

    // Restart disables and enables at once. Scale 0 then keeps physics entries out of the second
    // Step.
    first.Self().Restart();
    Time::SetScale(0);
    Step();
    EXPECT_THAT(Read(), ElementsAre("a disable", "a enable", "a update", "b update", "a late", "b late"));
}

TEST_F(ComponentLife, AComponentThatHidesItsObjectAtCreationIsNeverEnabled) {
    AddObject("Shy", [&](Object& shy) {
        // Hiding in "a"'s creation cuts the activation short: "a" is not enabled and "b" is not
        // even created.
        shy.Add<Probe>("a", diary).onCreate = [&shy] { shy.Hide(); };
        shy.Add<Probe>("b", diary);
    });
    Step();
    EXPECT_THAT(Read(), ElementsAre("a create"));
}

TEST_F(ComponentLife, ThePlatformsComponentsAreReadyBeforeAnyRuleAndOutlastIt) {
    struct Machinery : EngineComponent {};
    Object& object = AddHiddenObject("Thing");
    Probe& rule = object.Add<Probe>();
    Machinery& machinery = object.Add<Machinery>();
    int checks = 0;
    // Both callbacks add 1 if the machinery runs at that moment. A sum of 2 means it was created
    // before the rule and disabled after it, though it was added second.
    rule.onCreate = rule.onDisable = [&] { checks += machinery.IsRunning(); };
    object.Show();
    object.Hide();
    EXPECT_EQ(checks, 2);
}

TEST_F(ComponentLife, DestructionWaitsForTheFramesEndAndThenEmptiesEveryReference) {
    Object& parent = AddObject("Parent");
    Ref<Probe> probe = parent.AddChild("Child").SetTag("Enemy").Add<Probe>("a", diary);
    Ref<Object> object = parent;
    // Three overlapping requests still give one disable and one destroy, after the frame's late
    // update.
    probe->onUpdate = [&] { Destroy(parent), Destroy(probe->Self()), Destroy(*probe); };
    probe->onDestroy = [&] { EXPECT_TRUE(object); };
    Step();

    EXPECT_THAT(Read(), ElementsAre("a create", "a enable", "a start", "a update", "a late", "a disable",
                                    "a destroy"));
    EXPECT_FALSE(FindWithTag("Enemy"));
    EXPECT_EQ(ObjectCount(), 0);
    // Newcomers take over the freed slots.
    for (int i = 0; i < 4; ++i) AddObject("Newcomer");
    EXPECT_FALSE(probe);
    EXPECT_FALSE(object);
}

TEST_F(ComponentLife, AnEmptyReferenceAbandonsOneCallBackAndNamesTheCulprit) {
    Ref<Object> unwired;
    Probe& faulty = AddObject("Hud").AddChild("Map").Add<Probe>();
    faulty.onUpdate = [&] {
        unwired->Show();
        ADD_FAILURE() << "went on after the fault";
    };
    AddProbe("b");
    Step();

    ExpectOneError("Probe on Hud/Map: used an empty Ref<Object>");
    EXPECT_THAT(Read(), testing::Contains("b update"));
}

TEST_F(ComponentLife, ACopyRunsTheBuilderAgainAndIsPlacedBeforeItRuns) {
    std::vector<Vec3> createdAt;
    Object& original = AddObject("Spark", [&](Object& spark) {
        spark.Add<Probe>().onCreate = [&] { createdAt.push_back(spark.Position()); };
    });
    EXPECT_EQ(Copy(original, {1, 2, 3}).Name(), "Spark");
    EXPECT_THAT(createdAt, ElementsAre(Vec3(0), Vec3(1, 2, 3)));

    original.Hide();
    EXPECT_FALSE(Copy(original, {}).IsActive());
}

TEST_F(ComponentLife, MovingUnderAHiddenParentDisables) {
    Probe& probe = AddProbe("a");
    // Both moves act at once, without a frame between, and neither creates the probe again.
    probe.Self().SetParent(AddHiddenObject("Pool"));
    probe.Self().SetParent(nullptr);
    EXPECT_THAT(Read(), ElementsAre("a create", "a enable", "a disable", "a enable"));
}

}  // namespace
