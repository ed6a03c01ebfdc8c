/*
 * One index runs through the names, the pictures and the clips, and wraps at the number of clips
 * counted at the start. A button moves it, then the text, the picture and the music are each
 * brought up to it. Switching off plays another clip but leaves the index where it was.
 */
#include "character/vehicles/car/car_radio_script.h"

#include <algorithm>

#include "core/audio/sound_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

void CarRadioScript::OnStart() { totalSongs = static_cast<int>(clipsToPlay.size()); }

void CarRadioScript::ButtonClicked(int btnType) {
    // Without a station there is nothing to step to.
    if (totalSongs <= 0) return;
    // With 4 stations RIGHT takes 3 to (3 + 1) % 4 = 0, and LEFT takes 0 to 3. An unlisted value
    // keeps the index and plays the same station again.
    switch (static_cast<CarRadioBtnType>(btnType)) {
        case CarRadioBtnType::CHANGEMUSIC:
        case CarRadioBtnType::RIGHT: currentAudioClipIndex = (currentAudioClipIndex + 1) % totalSongs; break;
        case CarRadioBtnType::LEFT:
            currentAudioClipIndex = currentAudioClipIndex == 0 ? totalSongs - 1 : currentAudioClipIndex - 1;
            break;
        default: break;
    }
    ChangeMusic();
}

void CarRadioScript::ChangeMusic() {
    const auto index = static_cast<size_t>(currentAudioClipIndex);
    // Names may be fewer than clips: a station without one leaves the previous text standing.
    if (useTextSwitching && songText && index < songNames.size() && !songNames[index].empty())
        songText->SetText(songNames[index]);
    if (useImageSwitching && songImage && index < songSprites.size() && songSprites[index])
        songImage->SetSprite(songSprites[index]);
    if (SoundManager::Instance && index < clipsToPlay.size())
        SoundManager::Instance->PlayCarMusic(clipsToPlay[index]);
}

// The fourth station, or the last of a shorter list; none of an empty one.
void CarRadioScript::OnDisable() {
    const Ref<SoundManager>& sound = SoundManager::Instance;
    if (!sound || !sound->BGM || clipsToPlay.empty()) return;
    const Ref<AudioSource> background = sound->BGM->Get<AudioSource>();
    if (!background) return;
    // Six clips give min(3, 5) = 3 and two give min(3, 1) = 1. The empty check above keeps size()
    // - 1 from wrapping round.
    sound->PlayCarMusic(clipsToPlay[std::min<size_t>(BackgroundClip, clipsToPlay.size() - 1)]);
    background->Volume = BackgroundVolume;
}
