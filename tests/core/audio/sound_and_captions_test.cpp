/*
 * Puts the music and caption buttons next to a cut scene and checks that they appear, switch and
 * reset with it. The cut scene starts hidden; showing it brings the buttons, and hiding it takes
 * them away and restores the sound. Presses go through real taps at a button's centre on the
 * screen.
 */
#include "core/audio/sound_and_captions.h"

#include "content/services/sound.h"
#include "platform/audio/audio.h"
#include "platform/render/camera.h"
#include "support/widget_test.h"

namespace {

class CutSceneButtons : public WidgetTest {
protected:
    CutSceneButtons() {
        cutScene.CutscenCanvas = captions;
        Step();
    }

    void Press(Object& button) { Tap(Widget::Of(button).ScreenRect().Center()); }

    soundAndCaptionHandler& handler =
        *AddObject("Handler", BuildSoundAndCaptions).Get<soundAndCaptionHandler>();
    MusicCaptionOnOff& cutScene = AddHiddenObject("CutScene").Add<MusicCaptionOnOff>();
    Object& captions = AddHiddenObject("Captions");
};

TEST_F(CutSceneButtons, TheyAreThereForAsLongAsACutSceneIs) {
    for (const bool playing : {false, true, false}) {
        cutScene.SetActive(playing);
        EXPECT_EQ(handler.MusicBtn->IsActive(), playing);
        EXPECT_EQ(handler.CapstionBtn->IsActive(), playing);
    }
    // With no cut scene playing, the caption switch is thrown both ways, and neither may bring the
    // captions up.
    captions.Hide();
    handler.Caption_Fun();
    handler.Caption_Fun();
    EXPECT_FALSE(captions.IsShown());
}

TEST_F(CutSceneButtons, EachSwitchesItsOwnThingAndShowsWhenThatIsOff) {
    cutScene.Show();
    Step();
    for (const bool on : {false, true}) {
        Press(*handler.MusicBtn);
        EXPECT_EQ(Audio::Volume(), on ? 1 : 0);
        EXPECT_EQ(handler.MusicOffSprit->IsActive(), !on);
        // The captions still have the state of the round before, the opposite of `on`, which shows
        // that the music button left them alone.
        EXPECT_NE(captions.IsShown(), on);

        Press(*handler.CapstionBtn);
        EXPECT_EQ(captions.IsShown(), on);
        EXPECT_EQ(handler.captionOffSprit->IsActive(), !on);
    }
}

TEST_F(CutSceneButtons, TheSoundComesBackAfterTheCutSceneWhateverTheButtonSays) {
    cutScene.Show();
    handler.MusicONOFF();
    cutScene.Hide();
    EXPECT_EQ(Audio::Volume(), 1);
    // The volume returns to 1 while musicState stays off, so the two may differ once the cut scene
    // is over.
    EXPECT_FALSE(handler.musicState);
}

TEST_F(CutSceneButtons, EveryShowingShortensTheCamerasSight) {
    Camera& camera = AddObject("Camera").Add<Camera>();
    camera.FarClip = 1000;
    cutScene.VCam = {nullptr, camera};
    cutScene.FarDecreaePercentage = 20;
    cutScene.Show();
    cutScene.Self().Restart();
    // Shown twice, it takes 20 percent off what is left each time: 1000, 800, 640. The null camera
    // in the list is passed over.
    EXPECT_FLOAT_EQ(camera.FarClip, 640);
}

TEST_F(CutSceneButtons, TheFirstHandlerOutlastsItsSceneAndAnyCopy) {
    Restart({.scenes = {{{"Splash"}, [] { AddObject("Handler", BuildSoundAndCaptions); }}}});
    Scenes::Load(0);
    Step();
    // Changes the first handler's state, so that after the next load it can be told from a fresh
    // copy.
    soundAndCaptionHandler::Intsance->Caption_Fun();
    Scenes::Load(0);
    Step();
    EXPECT_EQ(RootObjects().size(), 1);
    EXPECT_FALSE(soundAndCaptionHandler::Intsance->captionState);
}

}  // namespace
