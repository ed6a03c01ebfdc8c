/*
 * Draws small scenes and overlays into a real window and judges the result by single pixels and
 * draw calls. TakePicture draws a frame and PixelAt reads it in screen points with y up; Look
 * draws anew and reads where a world point appears, while SeenAt reads another point of the
 * picture already taken. The order of these calls therefore matters: after a change, SeenAt alone
 * would still show the old picture. The last test starts processes of its own to see how a missing
 * display or driver is reported.
 */
#include <fstream>

#include "platform/base/startup_error.h"
#include "platform/render/cards.h"
#include "platform/render/portrait.h"

namespace {

using namespace cards;

constexpr Rect LeftHalf{{0, 0}, {100, 100}};

using Pictures = CardTest;

TEST_F(Pictures, TheOverlayIsBlendedInOrderAndNeedsNoCamera) {
    camera->Background = Green;
    // Leaves a green picture behind, so that the black pixel checked below proves the next one was
    // cleared although no camera drew.
    TakePicture();
    camera->Disable();
    const OverlayBatch veil = Panel({{50, 0}, {150, 30}}, Blue.WithAlpha(0.5f));

    const DrawStats stats = TakePicture({Panel(LeftHalf, Red), veil});
    EXPECT_EQ(stats.drawCalls, 2);
    // The veil ends at height 30: just below it, half blue over red gives (0.5, 0, 0.5), and at 30
    // the red is untouched. In the other order the opaque panel would hide the veil.
    EXPECT_THAT(PixelAt({75, 29}), LooksLike(Color{0.5f, 0, 0.5f}));
    EXPECT_THAT(PixelAt({75, 30}), LooksLike(Red));
    EXPECT_THAT(PixelAt({175, 10}), LooksLike(colors::Black));
}

TEST_F(Pictures, TexturesAreUprightFollowEditsAndOutliveRunsAndWindows) {
    Bitmap flag({1, 2}, Blue);
    // Row 0 is the top of a bitmap, so red belongs to the upper half of the card.
    flag.At(0, 0) = Red.Bytes();
    const ModelData card = Card(colors::White, 8);
    card.material->texture = std::make_shared<Texture>(flag, Sampling{.smooth = false});

    // The card's material keeps the same texture through both rounds, so the second window has to
    // be given its pixels again.
    for (int run = 0; run < 2; ++run) {
        Begin();
        OpenWindow();
        AddObject("Flag").SetPosition({0, 0, 10}).Add<Model>(card);
        EXPECT_THAT(Look({0, 2, 10}), LooksLike(Red));
        EXPECT_THAT(SeenAt({0, -2, 10}), LooksLike(Blue));
    }
    card.material->texture->Edit().At(0, 0) = Green.Bytes();
    EXPECT_THAT(Look({0, 2, 10}), LooksLike(Green));
}

TEST_F(Pictures, OnlyTheEditedRowsGoOverAndLandUpright) {
    const ModelData card = Card(colors::White, 8);
    const TexturePtr bands = std::make_shared<Texture>(Bitmap({1, 4}, Blue), Sampling{.smooth = false});
    card.material->texture = bands;
    AddObject("Bands").SetPosition({0, 0, 10}).Add<Model>(card);
    // Puts the whole texture over once; without it the first upload would still be due and could
    // carry the undeclared row along.
    EXPECT_THAT(Look({0, 3, 10}), LooksLike(Blue));

    bands->EditRows(1, 2).At(0, 1) = Green.Bytes();
    bands->EditRows(0, 1).At(0, 0) = Red.Bytes();
    // Outside the rows that were declared, so it stays unsent.
    bands->EditRows(0, 1).At(0, 3) = Red.Bytes();
    // Four rows on a card 8 high take 2 units each, so heights 3, 1, -1 and -3 read rows 0 to 3.
    // Both edits must arrive, though they were declared one after the other before a single
    // picture.
    EXPECT_THAT(Look({0, 3, 10}), LooksLike(Red));
    EXPECT_THAT(SeenAt({0, 1, 10}), LooksLike(Green));
    EXPECT_THAT(SeenAt({0, -1, 10}), LooksLike(Blue));
    EXPECT_THAT(SeenAt({0, -3, 10}), LooksLike(Blue));

    // Declares the whole bitmap, so the red that was written to row 3 earlier goes over now.
    bands->Edit();
    EXPECT_THAT(Look({0, -3, 10}), LooksLike(Red));
}

TEST_F(Pictures, ATallPictureGoesOverWholeAndInOrder) {
    Bitmap stripes({256, 600}, Blue);
    for (int y = 0; y < 400; ++y) {
        for (int x = 0; x < 256; ++x) stripes.At(x, y) = (y < 200 ? Red : Green).Bytes();
    }
    const ModelData card = Card(colors::White, 3);
    card.material->texture = std::make_shared<Texture>(stripes, Sampling{.smooth = false});
    AddObject("Stripes").SetPosition({0, 0, 10}).Add<Model>(card);
    // The card is 3 high and each band takes 200 of the 600 rows, so heights 1, 0 and -1 fall in
    // the middle of the three bands. A part that is lost or misplaced shows as a wrong colour.
    EXPECT_THAT(Look({0, 1, 10}), LooksLike(Red));
    EXPECT_THAT(SeenAt({0, 0, 10}), LooksLike(Green));
    EXPECT_THAT(SeenAt({0, -1, 10}), LooksLike(Blue));
}

TEST_F(Pictures, ANewMeshIsNeverMistakenForOneThatIsGone) {
    Model& card = AddCard({0, 0, 10}, colors::White);
    for (Color color : {Red, Green, Blue}) {
        // Lets go of the old mesh before the next is allocated. Replaced in one step, the old one
        // would still hold its address and the new one could not get it.
        card.SetMesh({});
        // Allocated apart from its count, so that its address is free at once for the next.
        auto mesh = std::make_unique<Mesh>();
        AddSquare(*mesh, {}, 2, color);
        card.SetMesh(std::move(mesh));
        EXPECT_THAT(Look({0, 0, 10}), LooksLike(color));
    }
}

TEST_F(Pictures, AMeshOfMoreCornersThanTwoBytesCountIsDrawnWhole) {
    auto mesh = std::make_unique<Mesh>();
    // Out of sight behind the camera: only a square whose corners are numbered past 65535 is in view.
    while (mesh->vertices.size() <= 65536) AddSquare(*mesh, {0, 0, -10}, 2, Red);
    // With four corners to a square the loop stops at 65540, so this one has corners 65540 to
    // 65543. Cut to two bytes they would become 4 to 7, a red square behind the camera, and the
    // view would stay empty.
    AddSquare(*mesh, {0, 0, 10}, 2, Green);
    AddObject("Card").Add<Model>(ModelData{std::move(mesh), MakeMaterial({.lit = false, .fogged = false})});
    EXPECT_THAT(Look({0, 0, 10}), LooksLike(Green));
}

TEST_F(Pictures, ACamerasTextureIsUprightUpToDateAndTransparentWhereEmpty) {
    camera->Background = Blue;
    Camera& studio = AddCamera();
    // Far above the main camera, so that neither camera sees the other's cards.
    studio.Self().SetPosition({0, 500, 0});
    studio.Background = colors::Clear;
    const TexturePtr texture = studio.DrawToTexture({64, 64});
    Model& subject = AddCard({3, 503, 10}, Red, 3);
    AddCard({-3, 503, 10}, Green.WithAlpha(0.5f), 3);

    TakePicture({Panel(LeftHalf, colors::White, texture)});
    EXPECT_THAT(PixelAt({76, 76}), LooksLike(Red));
    // Half-transparent green over the blue background gives (0, 0.5, 0.5), which shows that the
    // texture keeps its alpha; the empty corner below lets the blue through unchanged.
    EXPECT_THAT(PixelAt({24, 76}), LooksLike(Color{0, 0.5f, 0.5f}));
    EXPECT_THAT(PixelAt({76, 24}), LooksLike(Blue));

    AddCard({0, 0, 10}, colors::White, 8).GetMaterial()->texture = texture;
    // The texture has been drawn once by now, so green can only appear if the camera draws into it
    // again.
    subject.GetMaterial()->color = Green;
    EXPECT_THAT(Look({2, 2, 10}), LooksLike(Green));
}

TEST_F(Pictures, APortraitIsFramedDrawnOnceAndSeenByNoOtherCamera) {
    camera->Background = Blue;
    const TexturePtr portrait = AddPortrait(AddObject("Shop").SetPosition({0, 0, 10}),
                                            [](Object& item) {
                                                // A card's front faces a camera that looks along +Z.
                                                // The portrait is taken from the other side, hence
                                                // the half turn.
                                                item.SetLocalEuler({0, 180, 0}).Add<Model>(Card(Red, 30));
                                            },
                                            {.size = {64, 64}, .yaw = 0, .elevation = 0});
    Step(5);

    // The first picture draws the item into the portrait and then the panel; the second finds the
    // portrait ready and draws the panel alone. If the main camera took in the item as well, both
    // counts would be higher.
    for (int drawCalls : {2, 1}) {
        EXPECT_EQ(TakePicture({Panel(LeftHalf, colors::White, portrait)}).drawCalls, drawCalls);
        // The card is 30 wide, yet its edge lies between 0 and 6 of the panel's 100 points: the
        // framing fits the item and leaves a narrow margin.
        EXPECT_THAT(PixelAt({6, 50}), LooksLike(Red));
        EXPECT_THAT(PixelAt({0, 50}), LooksLike(Blue));
        EXPECT_THAT(PixelAt({110, 50}), LooksLike(Blue));
    }
}

TEST_F(Pictures, AStillHasSmoothEdges) {
    Camera& studio = AddCamera();
    studio.Orthographic = true;
    studio.OrthographicSize = 50;
    const TexturePtr still = studio.DrawStill({100, 100});
    AddCard({0, 0, 10}, Red, 41);

    TakePicture({Panel(LeftHalf, colors::White, still)});
    // The view is 100 units across 100 pixels. The card reaches 20.5 from the centre, to 70.5, so
    // it covers half of pixel 70.
    EXPECT_THAT(PixelAt({70, 50}), LooksLike(Red.Shaded(0.5f)));
}

TEST_F(Pictures, APngIsWrittenOrTheFailureReported) {
    const Bitmap red({3, 2}, Red);
    ASSERT_TRUE(SavePng(red, dataFolder.Path() / "shot.png"));
    std::string signature;
    // Reading stops at white space, and the carriage return that follows in a PNG's signature ends
    // the word after these four bytes.
    std::ifstream(dataFolder.Path() / "shot.png") >> signature;
    EXPECT_EQ(signature, "\x89PNG");

    EXPECT_FALSE(SavePng(red, dataFolder.Path() / "missing/shot.png"));
    EXPECT_THAT(Warnings(), testing::ElementsAre(testing::HasSubstr("missing/shot.png")));
}

// In a fresh process, which ends as the programs do.
[[noreturn]] void OpenWindowWith(const char* variable, const char* value, WindowMode mode) {
    // Clears the displays of the machine that runs the test, so that only the variable given
    // decides what the window finds.
    for (const char* display : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) unsetenv(display);
    setenv(variable, value, true);
    try {
        const Window window({.mode = mode});
    } catch (const StartupError& error) {
        std::fprintf(stderr, "%s\n", error.what());
    }
    // Also reached when the window does open; nothing has been printed then, and the pattern
    // fails.
    std::_Exit(1);
}

TEST(WindowDeathTest, NoDisplayOrNoGlGivesOneLineAndNoOtherNoise) {
    // Runs the binary again for each death test instead of going on in a fork, so no window or
    // driver state is inherited.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The anchors and the single line break make the pattern cover all of stderr, so one extra
    // line from a library fails the test.
    EXPECT_DEATH(OpenWindowWith("WAYLAND_DISPLAY", "nowhere", WindowMode::Resizable),
                 "^There is no display[^\n]*\n$");
    EXPECT_DEATH(OpenWindowWith("__EGL_VENDOR_LIBRARY_FILENAMES", "nowhere", WindowMode::Hidden),
                 "^OpenGL ES 3 is not available[^\n]*\n$");
}

}  // namespace
