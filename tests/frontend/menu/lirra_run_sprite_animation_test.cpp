/*
 * Steps a flip book of three pictures through time and reads the sprite back from the image it
 * drives, first while it runs and then across a hide and a show.
 */
#include "frontend/menu/lirra_run_sprite_animation.h"

#include "platform/ui/image.h"
#include "support/platform_test.h"

namespace {

class FlipBook : public PlatformTest {};

TEST_F(FlipBook, ShowsEachPictureForAFifthOfASecondRoundAndRoundAndStartsAgainWhenShown) {
    const std::vector<Sprite> pictures{Sprite::Icon("pets"), Sprite::Icon("star"), Sprite::Icon("bolt")};
    Object& object = AddObject("Runner");
    auto& image = object.Add<Image>();
    auto& book = object.Add<LirraRunSpriteAnimation>();
    book.AnimationSprits = pictures;
    book.image = image;
    Step();

    std::vector<Sprite> shown;
    for (int flip = 0; flip < 5; ++flip) {
        Wait(0.2s);
        shown.push_back(image.GetSprite());
    }
    // The first picture comes with the first flip, and the fourth flip goes round to it again.
    EXPECT_EQ(shown, (std::vector{pictures[0], pictures[1], pictures[2], pictures[0], pictures[1]}));

    // Hidden, it waits; shown again, the next picture comes a fifth of a second later.
    object.Hide();
    Wait(1s);
    EXPECT_EQ(image.GetSprite(), pictures[1]);
    object.Show();
    // Half the interval must change nothing: the time spent hidden does not count towards the next
    // flip.
    Wait(0.1s);
    EXPECT_EQ(image.GetSprite(), pictures[1]);
    Wait(0.1s);
    EXPECT_EQ(image.GetSprite(), pictures[2]);
}

}  // namespace
