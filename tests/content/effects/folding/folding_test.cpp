/*
 * Tests how a model is cut into pieces and how those pieces fold one form into another.
 * CutIntoPieces is checked by itself first: nothing of the mesh is lost, the pieces rest in the
 * right place, and repeated cuts share meshes without keeping the look alive. Folding then plays a
 * whole fold frame by frame through FoldingPieces, whose leaving pieces go in around a core while
 * the arriving ones come out. FoldSheets poses the same component by hand to draw its stages side
 * by side.
 */
#include "content/effects/folding/folding.h"

#include "content/models/characters/robot.h"
#include "content/models/creatures/dragon.h"
#include "content/models/vehicles/car.h"
#include "platform/render/model.h"
#include "support/sheets.h"

namespace {

int Triangles(const std::vector<effects::FoldPiece>& pieces) {
    int count = 0;
    for (const effects::FoldPiece& piece : pieces) count += piece.model.mesh->TriangleCount();
    return count;
}

TEST(FoldPieces, CutAModelIntoFewPiecesThatRestWhereItsMeshWas) {
    const ModelData robot = models::Robot();
    const std::vector<effects::FoldPiece> pieces = effects::CutIntoPieces({{robot}});
    EXPECT_GT(pieces.size(), 12u);
    EXPECT_LE(pieces.size(), size_t(effects::FoldPieceCount));
    // Equal counts mean that the cut neither drops a triangle nor splits or doubles one to make
    // its pieces.
    EXPECT_EQ(Triangles(pieces), robot.mesh->TriangleCount());
    Bounds whole = robot.mesh->Extent(), rebuilt;
    for (const effects::FoldPiece& piece : pieces) {
        const Bounds extent = piece.model.mesh->Extent();
        // A piece's mesh is laid out about the piece's own origin, so its rest position has to be
        // added to get back to the model's space.
        rebuilt.Include(Bounds{extent.min + piece.rest, extent.max + piece.rest});
        EXPECT_EQ(piece.model.skeleton, nullptr);
    }
    EXPECT_LT(Distance(rebuilt.min, whole.min) + Distance(rebuilt.max, whole.max), 1e-3f);

    // Placed in its rig, half a turn round and raised: the pieces come with it.
    const Mat4 turned = Compose({0, 2, 0}, Euler(0, 180, 0));
    const std::vector<effects::FoldPiece> placed = effects::CutIntoPieces({{robot, turned}});
    // An assertion rather than an expectation, since placed[0] is read next and must exist.
    ASSERT_EQ(placed.size(), pieces.size());
    EXPECT_THAT(placed[0].rest, IsNear(TransformPoint(turned, pieces[0].rest), 1e-3f));
}

// Dozens of folds take the same look in or out: they share its pieces, each worn in the look's own material,
// and remembering them keeps nothing of the look alive.
TEST(FoldPieces, AreCutOnceForALookAndLetGoWithIt) {
    ModelData car = models::Car(palette::Orange);
    // A fresh material, so that the test holds the only owners outside the cut; one shared with
    // other cars could outlive this one and spoil the last check.
    car.material = std::make_shared<Material>();
    const std::weak_ptr<const Material> paint = car.material;
    {
        const std::vector<effects::FoldPiece> first = effects::CutIntoPieces({{car}});
        const std::vector<effects::FoldPiece> again = effects::CutIntoPieces({{car}});
        ASSERT_EQ(again.size(), first.size());
        // Compares the pointers: the second cut must hand back the very same mesh, not an equal
        // one.
        EXPECT_EQ(again[0].model.mesh, first[0].model.mesh);
        EXPECT_EQ(again[0].model.material, car.material);

        // Same mesh, other material: pieces remembered together with the first look's material
        // would come back in the wrong paint.
        ModelData repainted = car;
        repainted.material = std::make_shared<Material>();
        EXPECT_EQ(effects::CutIntoPieces({{repainted}})[0].model.material, repainted.material);
    }
    // Drops the test's last owner; if the remembered cut held the material, it would not expire.
    car.material = nullptr;
    EXPECT_TRUE(paint.expired());
}

// The robot folding into a car.
class Folding : public PlatformTest {
protected:
    Folding() {
        // Added hidden, so nothing plays until a test shows it. The raw pointer stays good after
        // the fold ends, because the fold then hides its object rather than destroying it.
        fold = AddHiddenObject("Fold", effects::Fold({.from = {{models::Robot()}},
                                                      .into = {{models::Car(palette::Orange)}},
                                                      .seconds = 1.2f,
                                                      .intoLift = {0, .5f, 0}}))
                   .Get<FoldingPieces>()
                   .Ptr();
    }

    static int Shown(const std::vector<FoldingPieces::Piece>& pieces) {
        int shown = 0;
        for (const FoldingPieces::Piece& piece : pieces) shown += piece.object->IsActive();
        return shown;
    }

    FoldingPieces* fold = nullptr;
};

TEST_F(Folding, ShowsTheOldFormsPiecesThenTheNewOnesAndEndsWithTheNewFormWhole) {
    const int oldCount = static_cast<int>(fold->leaving.size());
    const int newCount = static_cast<int>(fold->arriving.size());
    fold->Self().Show();
    Step();
    EXPECT_EQ(Shown(fold->leaving), oldCount);
    EXPECT_EQ(Shown(fold->arriving), 0);

    bool bothAtOnce = false, coreSeen = false;
    int lastOld = oldCount;
    // At 60 frames a second, 72 frames make up the 1.2 s of the fold; the step taken before the
    // loop is one to spare.
    for (int frame = 0; frame < 72; ++frame) {
        Step();
        const int old = Shown(fold->leaving);
        // The count may only fall or stay, so a piece that flickers back into view fails here.
        EXPECT_LE(old, lastOld) << "a piece that has folded in stays in";
        lastOld = old;
        // Latched over the frames, as the overlap and the core are seen only during part of the
        // fold.
        bothAtOnce = bothAtOnce || (old > 0 && Shown(fold->arriving) > 0);
        coreSeen = coreSeen || fold->core->IsActive();
    }
    EXPECT_TRUE(bothAtOnce) << "the new form starts to come out as the last of the old goes in";
    EXPECT_TRUE(coreSeen);
    EXPECT_EQ(Shown(fold->leaving), 0);
    EXPECT_EQ(Shown(fold->arriving), newCount);
    EXPECT_FALSE(fold->core->IsActive());
    for (const FoldingPieces::Piece& piece : fold->arriving) {
        // At the end each new piece must be at rest, at full size and unturned, or the form would
        // show gaps.
        EXPECT_THAT(piece.object->LocalPosition(), IsNear(piece.rest, 1e-3f));
        EXPECT_NEAR(piece.object->LocalScale().x, 1, 1e-4f);
        EXPECT_LT(Angle(piece.object->LocalRotation(), NoRotation), .1f);
    }
    // Left alone, it goes by itself; shown again, it plays again from the old form.
    Wait(2s);
    EXPECT_FALSE(fold->Self().IsActive());
    fold->Self().Show();
    Step();
    EXPECT_EQ(Shown(fold->leaving), oldCount);
}

// Folds frozen at even moments, for the eye (see support/sheets.h); they go to the folder that FOLD_SHEETS
// names.
class FoldSheets : public SheetTest {
protected:
    static constexpr int Moments = 7;

    FoldSheets() : SheetTest("FOLD_SHEETS", "fold-sheets") {}

    void Draw(const char* name, const ModelData& into, float spacing, float scale) {
        Restart({.screenSize = {1800, 500}});
        // The camera backs off in step with the spacing: at 4.5 it stands at about (0, 2.25,
        // -30.9), so that the row keeps its place in the frame.
        SheetCamera(Vec3(0, 1.6f, -22) * (spacing / 3.2f));
        std::vector<FoldingPieces*> folds;
        for (int moment = 0; moment < Moments; ++moment) {
            // Centres the row on x = 0: seven moments at a spacing of 4.5 run from -13.5 to 13.5.
            const float x = (moment - (Moments - 1) / 2.f) * spacing;
            Object& fold =
                AddObject("Fold", effects::Fold({.from = {{models::Robot()}},
                                                 .into = {{into, Compose({}, NoRotation, Vec3(scale))}},
                                                 .intoLift = {0, .5f, 0}}));
            fold.SetPosition({x, 0, 0}).SetLocalEuler({0, 150, 0});
            folds.push_back(fold.Get<FoldingPieces>().Ptr());
        }
        Step();
        for (int moment = 0; moment < Moments; ++moment) {
            // Disabled first, so that the fold's own update does not move it on from the pose
            // during the steps that follow.
            folds[moment]->Disable();
            // Goes evenly from .1 to .9, with moment 3 at .5. The product is taken before the
            // division, which keeps it in floats; moment / (Moments - 1) alone would be 0 until
            // the last.
            folds[moment]->Pose(.1f + .8f * moment / (Moments - 1));
        }
        Step(20);  // past the pieces' flashes
        Save(name);
    }
};

TEST_F(FoldSheets, DISABLED_OfTheRobotIntoACarAndADragon) {
    Draw("robot-to-car", models::Car(palette::Orange), 4.5f, 1);
    // The dragon is some 12 units across, so at .3 it comes to about 3.6 and fits the spacing.
    Draw("robot-to-dragon", models::Dragon(), 4.5f, .3f);
}

}  // namespace
