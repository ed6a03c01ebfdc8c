/*
 * A repeating timer plays the line at Counter and moves on to the next.
 */
#include "core/audio/random_voice_overs_player.h"

#include "platform/audio/audio_source.h"

void RandomVoiceOversPlayer::OnStart() {
    CallRepeating(TimeDelay, TimeDelay, &RandomVoiceOversPlayer::SpeakNext);
}

void RandomVoiceOversPlayer::SpeakNext() {
    // An empty list would make the remainder below a division by zero.
    if (VoiceOvers.empty()) return;
    m_AudioSource->PlayOneShot(VoiceOvers.at(Counter));
    // With three lines it runs 0, 1, 2 and then 0 again.
    Counter = (Counter + 1) % std::ssize(VoiceOvers);
}
