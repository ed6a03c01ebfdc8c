/*
 * Checks two kinds of pool by the names, parents and visibility of the copies they hand out. The
 * fixture restarts the runtime with a registry of two pools, "Three" with a budget of three copies
 * and "None" with zero. Copies are lettered across the whole test, so a new letter means a newly
 * made copy.
 */
#include "core/pools/object_pooler.h"
#include "core/pools/triangle_object_pool.h"
#include "support/platform_test.h"

namespace {

using namespace Zorvik;

class Pools : public PlatformTest {
protected:
    Pools() {
        // Copies are named A, B, C... as they are made.
        const Template lettered = [this](Object& copy) { copy.SetName({nextLetter++}); };
        const auto registry = [=] {
            return std::make_unique<ObjectPooler>(
                std::vector<Pool>{{"Three", lettered, 3}, {"None", lettered, 0}});
        };
        Restart({.scenes = {{{"Street"}, [] {}}}, .resources = {{ObjectPooler::ResourceName, registry}}});
        Registry().Init();
    }

    static ObjectPooler& Registry() { return *ObjectPoolerHandler::objectPooler(); }

    static std::string Take(int count) {
        std::string names;
        while (count-- > 0) names += Registry().GetObject("Three")->Name();
        return names;
    }

    char nextLetter = 'A';
};

TEST_F(Pools, CopiesComeRoundInTurnAndANewSceneMakesFreshOnes) {
    // The second round starts at B, not A. The seventh take is B again, so in the next scene, once
    // D, E and F are made, reuse goes on at the third place: F, then D.
    EXPECT_EQ(Take(7), "ABCBCAB");
    Scenes::Load("Street");
    Step();
    EXPECT_EQ(ObjectCount(), 0);
    Registry().Init();
    EXPECT_EQ(Take(5), "DEFFD");
}

TEST_F(Pools, ACopyInUseIsTakenBackAndADestroyedOneReplaced) {
    Take(3);
    const Ref<Object> parent = FindNamed("pool parent");
    const Ref<Object> inUse = parent->Find("B");
    inUse->SetParent(AddObject("Hand"));
    inUse->Show();
    Destroy(*parent->Find("C"));
    Step();

    // B is taken back although it is shown and hangs under another parent. C is gone, so its place
    // goes to a new copy, D.
    EXPECT_EQ(Take(2), "BD");
    EXPECT_FALSE(inUse->IsShown());
    EXPECT_EQ(inUse->Parent(), parent);
}

TEST_F(Pools, NothingComesOfAnUnknownIdOrNoBudget) {
    EXPECT_FALSE(Registry().GetObject("Nonesuch"));
    EXPECT_FALSE(Registry().GetObject("None"));
}

TEST_F(Pools, IndicatorsAreHandedOutOnlyWhileUnused) {
    auto& pool = AddObject("Indicators").Add<TriAngleObjectPool>();
    pool.pooledObject = [](Object&) {};
    Step();
    const Ref<Object> first = pool.GetPooledObject();
    first->Show();
    pool.GetPooledObject()->Show();
    EXPECT_EQ(pool.Self().ChildCount(), 2);
    pool.willGrow = false;
    // Both copies are shown and growth is off, so the answer is null and not a copy in use.
    EXPECT_FALSE(pool.GetPooledObject());
    pool.DeactivateAllPooledObjects();
    EXPECT_EQ(pool.GetPooledObject(), first);
}

}  // namespace
