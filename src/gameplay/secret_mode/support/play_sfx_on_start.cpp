/*
 * Plays the named sound once as the component starts; an empty name plays nothing.
 */
#include "gameplay/secret_mode/support/play_sfx_on_start.h"

#include "gameplay/secret_mode/audio/audio_player.h"

namespace secret_mode {

void PlaySFXOnStart::OnStart() {
    if (!sfx.empty()) GlobalAudioPlayer::PlaySFXAtPosition(sfx, Position());
}

}  // namespace secret_mode
