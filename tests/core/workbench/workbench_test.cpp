/*
 * Takes pictures of objects with the screenshot helper and examines both the pixels and the files
 * written, then runs a film backwards. The fixture points the helper at a red car. OpenWindow must
 * come before TakeScreenshot wherever a picture is expected, since without graphics the helper
 * only warns.
 */
#include <fstream>

#include "content/models/vehicles/car.h"
#include "content/palette.h"
#include "core/workbench/screenshot_helper.h"
#include "core/workbench/trials.h"
#include "platform/render/model.h"
#include "platform/ui/image.h"
#include "platform/ui/video_player.h"
#include "support/picture_test.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Screenshots : public PictureTest {
protected:
    Screenshots() { helper.currentGameObject = subject; }

    // Every picture in the data folder, however deep.
    std::vector<std::string> Files() const {
        // A picture written outside the data folder is missing from this list, so a test that
        // counts files notices it.
        std::vector<std::string> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(dataFolder.Path())) {
            if (entry.path().extension() == ".png")
                files.push_back(entry.path().lexically_relative(dataFolder.Path()));
        }
        return files;
    }

    ScreenShotHelper& helper = AddObject("Helper").Add<ScreenShotHelper>();
    Object& subject = AddObject("Car").Add<Model>(models::Car(palette::Red)).Self();
};

TEST_F(Screenshots, AFarObjectFillsItsPictureAndIsLeftWhereItWas) {
    OpenWindow();
    subject.SetPosition({600, 0, -600});
    helper.testImage = AddObject("Preview").Add<Image>();
    // Counted after the preview is added, so that only objects made by the helper itself could
    // change the number.
    const int objects = ObjectCount();
    helper.TakeScreenshot();

    const Bitmap& shot = helper.lastScreenshot->Picture();
    Bounds covered;
    for (int y = 0; y < shot.Size().y; ++y) {
        for (int x = 0; x < shot.Size().x; ++x) {
            // Everything that is not the cyan background belongs to the car. Positions are
            // fractions of the picture's size, so the checks hold at various resolutions: in a row
            // of 200 pixels the last one lies at 0.995 and would fail the limit of 0.99.
            if (shot.At(x, y) != Rgba8{0, 255, 255, 255})
                covered.Include(Vec3(Vec2(x, y) / Vec2(shot.Size()), 0));
        }
    }
    EXPECT_GT(covered.Size().x, 0.6f);
    EXPECT_TRUE(covered.min.x > 0 && covered.min.y > 0 && covered.max.x < 0.99f && covered.max.y < 0.99f);
    EXPECT_THAT(Files(), ElementsAre("Screenshots/Car.png"));
    EXPECT_EQ(helper.testImage->GetSprite().Data()->texture, helper.lastScreenshot);
    // Lets a frame pass, so that objects due for destruction are gone before they are counted.
    Step();
    EXPECT_EQ(subject.Position(), Vec3(600, 0, -600));
    EXPECT_EQ(ObjectCount(), objects);
}

TEST_F(Screenshots, EachChildGetsAFileInsideTheFolderWhateverItsName) {
    OpenWindow();
    // Names that would climb out of the folder, replace it with an absolute path, contain
    // separators or exceed the usual file name limit of 255 bytes. The one with a zero byte needs
    // its length, or it would end at "a". "Twin-2" comes last to collide with a number that may
    // have been added to the second "Twin".
    const std::string names[] = {"../Out",
                                 (dataFolder.Path() / "Absolute").string(),
                                 "..",
                                 "",
                                 "a\\b",
                                 std::string("a\0b", 3),
                                 std::string(400, 'x'),
                                 "Twin",
                                 "Twin",
                                 "Twin-2"};
    for (const std::string& name : names) subject.AddChild(name);
    helper.isMultipleObject = true;
    helper.TakeScreenshot();
    // One file for each child, so none may overwrite another's.
    EXPECT_THAT(Files(), testing::SizeIs(subject.ChildCount()));
    EXPECT_THAT(Files(), testing::Each(testing::MatchesRegex("Screenshots/[^/.]+\\.png")));
}

TEST_F(Screenshots, WithoutGraphicsOrAFolderThereIsOnlyAWarning) {
    helper.TakeScreenshot();
    EXPECT_THAT(Warnings(), ElementsAre(HasSubstr("draws nothing")));
    OpenWindow();
    // A plain file now has the folder's name, so the folder cannot be created.
    std::ofstream(dataFolder.Path() / "Screenshots") << "in the way";
    helper.TakeScreenshot();
    EXPECT_THAT(Warnings(), ElementsAre(HasSubstr("cannot make")));
    EXPECT_THAT(Files(), testing::IsEmpty());
}

using Video = PlatformTest;

TEST_F(Video, ItWindsBackNineFramesAtATimeAndCanBePlayedAgain) {
    std::vector<Sprite> frames;
    for (int i = 0; i < 30; ++i) frames.emplace_back(Bitmap({1, 1}));
    auto& player = AddObject("Film").Add<VideoPlayer>(frames, 10.f);
    auto& trial = player.Self().Add<TestV>();
    trial.videoPlayer = player;
    player.Play();
    // At 10 frames a second this is frame 20; the extra 0.05 s keeps the time clear of a frame's
    // edge.
    Wait(2.05s);

    trial.Rewind();
    // 20 - 9 = 11 and 11 - 9 = 2; the next step would go below zero and stops at frame 0.
    for (int frame : {11, 2, 0, 0}) {
        Step();
        EXPECT_EQ(player.Get<Image>()->GetSprite(), frames[frame]) << frame;
    }
    player.Play();
    Wait(5s);
    // The film takes 3 s, so after 5 s it has stopped on its last frame and has not begun again.
    EXPECT_EQ(player.Frame(), 29);
    EXPECT_FALSE(player.IsPlaying());
}

}  // namespace
