/*
 * Walks the ranked pieces once a frame, muting those below the first that plays.
 */
#include "core/audio/music_priority.h"

#include "platform/audio/audio_source.h"

void MusicPriority::OnLateUpdate() {
    bool outranked = false;
    for (const Ref<AudioSource>& piece : Pieces) {
        // Set before this piece is itself counted, so that the first one playing stays audible.
        piece->Mute = outranked;
        outranked = outranked || piece->IsPlaying();
    }
}
