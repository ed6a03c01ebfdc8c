/*
 * Checks that camera input halts while the controls are hidden and resumes whenever they are
 * shown.
 */
#include "core/utilities/camera_input.h"

#include "support/platform_test.h"

namespace {

using CameraInput = PlatformTest;

TEST_F(CameraInput, TheLookPadStopsWhileTheControlsAreHidden) {
    auto& input = AddObject("Rig").Add<ThirdPersonInput>();
    input.HaltCameraInput = true;
    Object& controls = AddObject("Controls");
    // Hidden first, so that the component has its TPI before it is shown.
    controls.Hide();
    controls.Add<hideUi>().TPI = input;
    controls.Show();
    EXPECT_FALSE(input.HaltCameraInput);
    controls.Hide();
    EXPECT_TRUE(input.HaltCameraInput);
    controls.Show();
    EXPECT_FALSE(input.HaltCameraInput);
}

}  // namespace
