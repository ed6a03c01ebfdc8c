/*
 * Follows a lasting and a scene-bound singleton through a reload of their scene. Begin starts in a
 * scene made by the given function, and Reload loads it again, so whatever that function places is
 * built a second time.
 */
#include "core/singletons/singleton.h"
#include "support/platform_test.h"

namespace {

struct Lasting : Hollet::Singleton<Lasting> {
    void OnStart() override { ++starts; }
    static inline int starts = 0;
};

struct Local : Hollet::SingletonScene<Local> {};

class Singletons : public PlatformTest {
protected:
    // The count is static and would otherwise carry over from one test to the next.
    Singletons() { Lasting::starts = 0; }

    void Begin(std::function<void()> build) {
        Restart({.scenes = {{{"Street"}, std::move(build)}}, .firstScene = "Street"});
        Step();
    }

    void Reload() {
        Scenes::Load("Street");
        Step();
    }
};

TEST_F(Singletons, OneIsMadeOnDemandAndOnlyTheLastingKindOutlivesItsScene) {
    Begin([] {});
    const Ref<Lasting> lasting = Lasting::Instance();
    const Ref<Local> local = Local::Instance();
    EXPECT_THAT(lasting->Self().Name(), testing::EndsWith("Lasting"));
    Reload();
    EXPECT_TRUE(lasting);
    EXPECT_FALSE(local);
}

TEST_F(Singletons, TheScenesOwnIsKeptEvenIfAskedForEarlyAndALaterCopyNeverStarts) {
    Begin([] {
        AddObject("Placed").Add<Lasting>();
        // Asked for while the scene is still being built, this must find the placed one and not
        // make a second.
        Lasting::Instance();
    });
    const Ref<Lasting> first = Lasting::Instance();
    Reload();
    EXPECT_EQ(first->Self().Name(), "Placed");
    // The reload built another "Placed"; it is gone again without having started.
    EXPECT_EQ(ObjectCount(), 1);
    EXPECT_EQ(Lasting::starts, 1);
}

}  // namespace
