/*
 * Builds small meshes through ModelBuilder and checks their geometry and not their looks.
 * ClosedVolume proves that a solid has no holes and measures it, so one number per shape shows
 * wrong sizes and inverted faces alike. The other tests follow colours, bones and shared ownership
 * from the builder's calls into the finished model. Errors are logged and not thrown, so a
 * misspelt bone is checked through the log.
 */
#include "content/models/kit/model_builder.h"

#include <map>

#include "content/models/characters/humanoid.h"
#include "content/palette.h"
#include "support/logged_test.h"
#include "support/matchers.h"

namespace {

using ModelBuilding = LoggedTest;
using palette::Red;

// Fails unless every edge is walked once each way and every normal agrees with its triangle's winding. The
// volume is negative if the skin faces inwards.
float ClosedVolume(const Mesh& mesh) {
    // Corners that share a place can be separate vertices, each with its own normal, so edges are
    // matched by rounded position and not by index.
    const auto key = [](Vec3 point) {
        const glm::ivec3 cell = glm::round(point * 997.f);
        return std::array{cell.x, cell.y, cell.z};
    };
    std::map<std::array<std::array<int, 3>, 2>, int> unmatched;
    float volume = 0;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](int n) { return mesh.vertices[mesh.indices[i + n % 3]].position; };
        const Vec3 area = Cross(corner(1) - corner(0), corner(2) - corner(0));
        // Checks the first corner's normal of each triangle. The bound allows about 18 degrees,
        // and a triangle without area gives NaN, which fails too.
        EXPECT_GT(Dot(glm::normalize(area), mesh.vertices[mesh.indices[i]].normal), .95f);
        volume += Dot(area, corner(0)) / 6;
        for (int n = 0; n < 3; ++n) {
            // A neighbour walks the shared edge the other way, so its -1 cancels this +1. An edge
            // with no neighbour leaves 1 under one direction and -1 under the other.
            ++unmatched[{key(corner(n)), key(corner(n + 1))}];
            --unmatched[{key(corner(n + 1)), key(corner(n))}];
        }
    }
    EXPECT_THAT(unmatched, testing::Each(testing::Pair(testing::_, 0)));
    return volume;
}

TEST_F(ModelBuilding, SolidsAreClosedAndFaceOutwardsAlsoWhenMirrored) {
    // The 2 by 2 square has area 4 and the notch takes 1, so one unit of depth gives the volume 3
    // expected below.
    const Outline notched{{0, 0}, {2, 0}, {2, 2}, {1, 1}, {0, 2}};
    const Outline backwards{notched.rbegin(), notched.rend()};
    const Slices falling{{1, 1, 1}, {0, 1, 1, .5f}, {-1, 1, 1}};
    using Add = std::function<Placement&(ModelBuilder&)>;
    // The volumes are those before any transform. The chamfered box, for example, loses .2 * .2 /
    // 2 * 2 = .04 at each of four edges of length 2, and 6 - .16 = 5.84.
    const std::tuple<const char*, float, Add> solids[] = {
        {"box", 6, [](auto& m) -> auto& {return m.Box({1, 2, 3}, Red);
}
}  // namespace
, {"chamfered", 5.84f, [](auto& m) -> auto& {return m.Box({1, 2, 3}, Red).Chamfer(.2f);
}
}
, {"bevelled", 5.56f, [](auto& m) -> auto& {return m.Box({1, 2, 3}, Red).Bevel(.2f);
}
}
, {"pyramid", 2, [](auto& m) -> auto& {return m.Box({1, 2, 3}, Red).Taper(0);
}
}
, {"wedge", 3, [](auto& m) -> auto& {return m.Wedge({1, 2, 3}, Red);
}
}
, {"cone", 3.31f, [](auto& m) -> auto& {return m.Cone(1, 3, Red);
}
}
, {"sphere", 3.77f, [](auto& m) -> auto& {return m.Sphere(1, Red);
}
}
, {"dome", 1.89f, [](auto& m) -> auto& {return m.Dome(1, Red);
}
}
, {"limb", 3, [](auto& m) -> auto& {return m.Limb({}, {-3, 0, 0}, {1, 1}, Red);
}
}
, {"concave", 3, [&](auto& m) -> auto& {return m.Extrude(notched, 1, Red);
}
}
, {"listed backwards", 3, [&](auto& m) -> auto& {return m.Profile(backwards, 1, Red);
}
}
, {"listed from the front", 2, [&](auto& m) -> auto& {return m.Hull(falling, Red);
}
}
,
}
;
for (const auto& [name, volume, add] : solids) {
    SCOPED_TRACE(name);
    ModelBuilder m;
    add(m).Roll(20).Scale({2, .5f, 1}).At(9, 0, 0).Mirror();
    // Scaling by 2 * .5 * 1 keeps the volume, as do the roll and the move. Mirror adds a second
    // copy, hence the half.
    EXPECT_NEAR(ClosedVolume(*m.Finish().mesh) / 2, volume, .02f);
}
}

TEST_F(ModelBuilding, PanelsFaceFrontAndInlaysLieOnTheFaceThatWasPicked) {
    ModelBuilder m;
    m.Panel({1, 1}, Red).At(0, 0, 2);
    m.Decal({{0, 0}, {1, 0}, {0, 1}}, Red).At(0, 0, 2);
    // The same triangle wound the other way must still face forward.
    m.Decal({{0, 0}, {0, 1}, {1, 0}}, Red).At(0, 0, 2);
    m.Profile({{-1, 0}, {1, 0}, {1, 1}, {-1, 1}}, 1, palette::Blue).Inlay(facing::Front, .1f, Red);
    const MeshPtr mesh = m.Finish().mesh;
    int red = 0;
    for (const Vertex& vertex : mesh->vertices) {
        if (vertex.color != Red.Bytes()) continue;
        ++red;
        EXPECT_THAT(vertex.normal, IsNear(axis::Forward));
        EXPECT_GT(vertex.position.z, 1);
    }
    // Four corners for the panel, three for each decal and four for the inlay. The blue body is
    // skipped by its colour.
    EXPECT_EQ(red, 4 + 3 + 3 + 4);
}

TEST_F(ModelBuilding, AMirroredGroupMovesToTheOppositeBonesAndAMisspeltBoneIsAnError) {
    ModelBuilder part;
    part.Box(Vec3(.1f), Red);
    ModelBuilder m;
    m.UseSkeleton(humanoid::Bones());
    const auto addHandAndEar = [&](ModelBuilder& m) {
        const Vec3 wrist = m.Bone(bones::RightHand);
        m.Include(part.Finish()).At(wrist);
        m.Bone(bones::Head);
        m.Box(Vec3(.1f), Red).At(.2f, 2, 0);
    };
    m.Group(addHandAndEar).Mirror();
    const ModelData model = m.Finish();
    for (const Vertex& vertex : model.mesh->vertices) {
        // The ears sit at y 2, above the hands, and stay on the head on both sides because it has
        // no opposite bone.
        const char* hand = vertex.position.x > 0 ? bones::RightHand : bones::LeftHand;
        EXPECT_EQ(model.skeleton->bones[vertex.bone].name, vertex.position.y > 1.5f ? bones::Head : hand);
    }

    m.Bone("Nose");
    ExpectOneError("Nose");
}

void SculptPost(ModelBuilder& m, float height) { m.Box({.2f, height, .2f}, Red).On(0, 0, 0); }

TEST_F(ModelBuilding, AModelMadeForASceneIsSharedUntilTheSceneLetsItGo) {
    std::weak_ptr<const Mesh> forgotten;
    {
        const ModelData post = BuiltForScene<SculptPost>(2.f);
        EXPECT_EQ(BuiltForScene<SculptPost>(2.f).mesh, post.mesh);
        EXPECT_NE(BuiltForScene<SculptPost>(3.f).mesh, post.mesh);
        // A weak pointer watches the mesh without keeping it alive, so after this block just the
        // scene's store can own it.
        forgotten = post.mesh;
    }
    EXPECT_FALSE(forgotten.expired());

    ForgetBuiltForScene();
    EXPECT_TRUE(forgotten.expired());
    const ModelData again = BuiltForScene<SculptPost>(2.f);
    EXPECT_EQ(again.mesh->TriangleCount(), 12);
}

}  // namespace
