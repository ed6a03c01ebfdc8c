/*
 * Walks through a list of scenes and measures how far the title music has got in each. Several
 * scenes bring a copy of the theme, yet one may play on across them, so the play time tells an
 * unbroken piece from a restarted one.
 */
#include "core/audio/title_music.h"

#include "content/services/sound.h"
#include "platform/audio/audio_source.h"
#include "support/platform_test.h"

namespace {

class TitleMusic : public PlatformTest {
protected:
    TitleMusic() {
        const auto theme = [] { AddObject("TitleMusic", BuildTitleMusic); };
        // "Intro" holds the component that silences the theme, and "Yard" has nothing, standing
        // for a scene of play.
        Restart({.scenes = {{{"Consent"}, theme},
                            {{"Splash"}, theme},
                            {{"Intro"}, [] { AddObject("Quiet").Add<DisableSplashBGM>(); }},
                            {{"Menu"}, theme},
                            {{"Yard"}, [] {}}}});
    }

    // How far each playing source has got, after a second in that scene.
    std::vector<long> SecondsAfterVisiting(std::string_view scene) {
        Scenes::Load(scene);
        Wait(1s);
        std::vector<long> seconds;
        for (const Ref<AudioSource>& source : FindAllComponents<AudioSource>()) {
            // One entry for each playing source, so a second copy would show as an extra number.
            // Rounding hides a frame's difference.
            if (source->IsPlaying()) seconds.push_back(std::lround(source->PlayTime()));
        }
        return seconds;
    }
};

using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(TitleMusic, ItPlaysOnUnbrokenUntilPlayBeginsAndAgainBackAtTheMenu) {
    EXPECT_THAT(SecondsAfterVisiting("Consent"), ElementsAre(1));
    EXPECT_THAT(SecondsAfterVisiting("Splash"), ElementsAre(2));
    EXPECT_THAT(SecondsAfterVisiting("Menu"), ElementsAre(3));
    // Without a theme of its own, the scene ends the music and removes its object too, so the next
    // visit to the menu counts from 1 again.
    EXPECT_THAT(SecondsAfterVisiting("Yard"), IsEmpty());
    EXPECT_EQ(ObjectCount(), 0);
    EXPECT_THAT(SecondsAfterVisiting("Menu"), ElementsAre(1));
}

TEST_F(TitleMusic, ASceneCanSilenceItAndTheNextBringsItBack) {
    SecondsAfterVisiting("Splash");
    EXPECT_THAT(SecondsAfterVisiting("Intro"), IsEmpty());
    EXPECT_THAT(SecondsAfterVisiting("Menu"), ElementsAre(1));
    EXPECT_EQ(ObjectCount(), 1);
}

}  // namespace
