// The secret mode's named sounds and music: content lists each name with its clips, and the rules play them
// by name through `GlobalAudioPlayer`. `LevelInit` makes one for the scene.
#pragma once

#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/math/vector.h"
#include "platform/scene/component.h"

class AudioSource;

namespace secret_mode {

struct AudioItem {
    std::string name;
    float volume = 1;
    // A call sooner than this after the last is dropped, so that a crowd of blows does not deafen.
    float MinTimeBetweenCall = 0;
    bool loop = false;
    // One is picked at random each time.
    std::vector<AudioClip> clip;
    float lastTimePlayed = -1e9f;
};

class AudioPlayer : public Component {
public:
    std::vector<AudioItem> AudioList;
    Ref<AudioSource> source;
    float musicVolume = .7f;
    float sfxVolume = .9f;

    void playSFX(const std::string& name);
    void playSFXAtPosition(const std::string& name, Vec3 position);
    void playSFXAtPosition(const std::string& name, Vec3 position, float volume);
    // Looped on `source`, at the music volume.
    void playMusic(const std::string& name);

private:
    void OnCreate() override;
    // The item of that name, stamped, unless it played too recently or has no clip.
    AudioItem* Ready(const std::string& name);
};

// For the rules: does nothing while the scene has no player.
namespace GlobalAudioPlayer {
inline Ref<AudioPlayer> audioPlayer;
void PlaySFX(const std::string& name);
void PlaySFXAtPosition(const std::string& name, Vec3 position);
// At a volume of its own, 0..1, times the item's.
void PlaySFXAtPosition(const std::string& name, Vec3 position, float volume);
void PlayMusic(const std::string& name);
}  // namespace GlobalAudioPlayer

}  // namespace secret_mode
