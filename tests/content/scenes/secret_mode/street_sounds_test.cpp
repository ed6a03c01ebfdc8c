// The secret mode's sound player knows every name that the street's rules, moves and props play, each with
// clips that were baked.
#include "content/scenes/secret_mode/street_sounds.h"

#include <set>

#include "gameplay/secret_mode/audio/audio_player.h"
#include "platform/scene/spawn.h"
#include "support/platform_test.h"

namespace {

using StreetSounds = PlatformTest;

TEST_F(StreetSounds, EveryNameIsListedOnceWithClipsThatWereBaked) {
    Object& player = AddObject("AudioPlayer", BuildStreetAudioPlayer);
    Step();
    const secret_mode::AudioPlayer& sounds = *player.Get<secret_mode::AudioPlayer>();
    std::set<std::string> listed;
    for (const secret_mode::AudioItem& item : sounds.AudioList) {
        SCOPED_TRACE(item.name);
        EXPECT_TRUE(listed.insert(item.name).second) << "listed twice";
        ASSERT_FALSE(item.clip.empty());
        for (const AudioClip& clip : item.clip) EXPECT_TRUE(clip);
    }
    for (const char* name : street_sounds::All) EXPECT_TRUE(listed.contains(name)) << name;
    // The ones that the rules name themselves.
    for (const char* name : {"Music", "FootStep", "DefendHit", "Drop", "EnemyDeath", "ButtonStart"})
        EXPECT_TRUE(listed.contains(name)) << name;
    EXPECT_TRUE(sounds.source);
}

}  // namespace
