/*
 * Lays out a small walkable ground with one obstacle and checks where a chestsContainer puts the
 * objects handed to it. A test fills a container through AddContainer and then lets one Step pass,
 * because the placing, and the removal of a second container, are looked for only after it. The
 * chests start hidden, so being shown tells a placed one from one the container gave up on.
 */
#include "gameplay/interactables/chests_container.h"

#include "core/tags.h"
#include "platform/navigation/nav_mesh.h"
#include "platform/physics/collider.h"
#include "support/platform_test.h"

namespace {

// A square of walkable ground 60 m wide with a hydrant in its middle.
class Chests : public PlatformTest {
protected:
    static constexpr float Room = 3;

    Chests() {
        AddObject("Ground").Add<NavMesh>().AddBox({{-30, -1, -30}, {30, 0, 30}});
        AddObject("Hydrant").SetTag(tags::Hydrant).Add<BoxCollider>(Vec3(0.5f, 1, 0.5f), Vec3(0, 0.5f, 0));
    }

    Object& AddChest(const char* tag) {
        Object& chest = AddHiddenObject(tag);
        chest.SetTag(tag).SetWorldEuler({0, 40, 0});
        chest.Add<BoxCollider>(Vec3(1), Vec3(0, 0.5f, 0));
        return chest;
    }

    // Room also serves as maxColliderDistance, so the tests measure against the same 3 m that the
    // container is given.
    chestsContainer& AddContainer(std::vector<Ref<Object>> chests, Vec3 at = {}) {
        return AddObject("Chests",
                         [chests, at](Object& object) {
                             object.SetPosition(at);
                             auto& container = object.Add<chestsContainer>();
                             container.chestObjs = chests;
                             container.maxDistance = 4;
                             container.maxColliderDistance = Room;
                             container.maxRandomDirection = 8;
                         })
            .Get<chestsContainer>()
            .
            operator*();
    }
};

TEST_F(Chests, ChestsAndJumpPadsLandOnTheGroundWithRoomAroundEach) {
    std::vector<Ref<Object>> chests;
    for (const char* tag : {tags::Chests, tags::Jumper, tags::Chests, tags::Jumper, tags::Chests})
        chests.push_back(AddChest(tag));
    AddContainer(chests);
    Step();
    for (size_t i = 0; i < chests.size(); ++i) {
        const Object& chest = *chests[i];
        ASSERT_TRUE(chest.IsActive()) << i;
        EXPECT_NEAR(chest.Position().y, chest.HasTag(tags::Jumper) ? 1 : 0, 0.05f) << i;
        EXPECT_THAT(chest.Up(), IsNear(axis::Up)) << "unrotated";
        EXPECT_GT(Length(Vec3(chest.Position().x, 0, chest.Position().z)), Room) << "clear of the hydrant";
        for (size_t j = 0; j < i; ++j) {
            // Heights are dropped because a jump pad stands 1 m higher than a chest. The bound
            // between two objects is 3 - 1 = 2 m, looser than the 3 m asked of the hydrant.
            Vec3 apart = chest.Position() - chests[j]->Position();
            apart.y = 0;
            EXPECT_GT(Length(apart), Room - 1) << i << " and " << j;
        }
    }
}

TEST_F(Chests, FarFromAnyGroundThePlacingGivesUpAndLeavesThemHidden) {
    std::vector<Ref<Object>> chests{AddChest(tags::Chests), AddChest(tags::Jumper)};
    for (const Ref<Object>& chest : chests) chest->SetPosition({0, 0, 200});
    // The ground ends at z = 30, so z = 200 leaves 170 m to it, far more than a maxDistance of 4
    // or a maxRandomDirection of 8.
    AddContainer(chests, {0, 0, 200});
    Step();
    EXPECT_FALSE(chests[0]->IsShown());
    EXPECT_FALSE(chests[1]->IsShown());
}

TEST_F(Chests, ASecondContainerRemovesItself) {
    chestsContainer& first = AddContainer({});
    // Kept as the object, not the component: the component is gone after the step, and a reference
    // to it would dangle.
    Object& second = AddContainer({}).Self();
    Step();
    EXPECT_EQ(chestsContainer::instance.Ptr(), &first);
    EXPECT_FALSE(second.Get<chestsContainer>());
}

}  // namespace
