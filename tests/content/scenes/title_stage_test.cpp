/*
 * Plays each of the title's camera shots for fifteen seconds and checks once a second that its
 * star's head and hips stay inside the part of the view left free for it. Each shot is rebuilt for
 * three window widths, since the width changes what the camera takes in.
 */
#include "content/scenes/title/title_stage.h"

#include "platform/animation/bone_names.h"
#include "platform/render/camera.h"
#include "support/picture_test.h"

namespace {

using TitleStage = PictureTest;

TEST_F(TitleStage, EveryShotKeepsItsStarClearOfTheWidgetsAndWithinBudget) {
    const struct {
        TitleShot shot;
        const char* star;
        Rect clear;  // of the view
    } shots[] = {
        {TitleShot::Consent, "Hero", {{.05f, .05f}, {.4f, .9f}}},
        {TitleShot::Splash, "Hero", {{.35f, .21f}, {.9f, .9f}}},
        {TitleShot::Story, "Giant", {{.3f, .1f}, {.7f, .9f}}},
        {TitleShot::Menu, "Hero", {{.5f, .05f}, {.9f, .9f}}},
    };
    for (const auto& [shot, star, clear] : shots) {
        for (int width : {960, 1280, 1680}) {
            Restart();
            Screen::SetSize({width, 720});
            AddTitleStage(shot);
            // Looked up again after each restart, under the root of the camera's own object, so
            // the stage must hold camera and star together.
            const Ref<Object> body = Camera::Main()->Self().Root().Find(star);
            for (int second = 1; second <= 15; ++second) {
                SCOPED_TRACE(testing::Message()
                             << "shot " << int(shot) << ", " << width << " wide, " << second << " s");
                Wait(1s);
                for (const char* bone : {bones::Head, bones::Hips}) {
                    const Vec3 seen = Camera::Main()->WorldToViewport(body->Find(bone)->Position());
                    // A point behind the camera can still project into the rectangle, so its depth
                    // must be positive too.
                    EXPECT_TRUE(seen.z > 0 && clear.Contains(Vec2(seen)))
                        << bone << testing::PrintToString(seen);
                }
                // Drawing is measured at one width only.
                if (width != 1280) continue;
                const DrawStats stats = TakePicture();
                EXPECT_LE(stats.triangles, 60'000);
                EXPECT_LE(stats.drawCalls, 150);
            }
        }
    }
}

}  // namespace
