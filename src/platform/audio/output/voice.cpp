/*
 * Drives one OpenAL source for the mixer: `Start` lends it to a playback, `Follow` updates it each
 * frame, and `Rest` mutes it and later stops it. Clips of up to four seconds play from a shared
 * buffer that holds them whole. Longer ones go through a ring of small buffers, which `Feed`
 * refills from the file during `Follow`, so a streaming voice runs dry if it is not followed.
 */
#include "platform/audio/output/voice.h"

#include <AL/al.h>

#include "platform/audio/wave_file.h"
#include "platform/base/log.h"

namespace audio {
namespace {

constexpr float LongestKeptClip = 4;  // seconds
constexpr float FadeSeconds = 0.05f;

// Returns the frames loaded: none when the file has gone bad since the game started.
int Load(ALuint buffer, const WaveFile& file, int first, int count) try {
    const std::vector<int16_t> samples = file.Read(first, count);
    const auto [channels, rate] = file.Format();
    alBufferData(buffer, channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(int16_t)), rate);
    return static_cast<int>(samples.size()) / channels;
} catch (const std::runtime_error& error) {
    Log::Warning("{}", error.what());
    return 0;
}

int Ask(ALuint source, ALenum what) {
    ALint answer = 0;
    alGetSourcei(source, what, &answer);
    return answer;
}

}  // namespace

ClipBuffers::~ClipBuffers() {
    for (const auto& [name, buffer] : buffers) alDeleteBuffers(1, &buffer);
}

unsigned ClipBuffers::Of(AudioClip clip) {
    const auto [entry, isNew] = buffers.try_emplace(clip.Name());
    // The entry stays even when loading fails, so a bad file is tried and warned of only once, and
    // its empty buffer plays nothing.
    if (isNew) {
        alGenBuffers(1, &entry->second);
        Load(entry->second, clip.File(), 0, clip.File().Frames());
    }
    return entry->second;
}

Voice::Voice() {
    alGenSources(1, &source);
    alGenBuffers(StreamPieces, pieces.data());
    // Directions come in the listener's own space, so OpenAL must not apply a listener pose again.
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
}

Voice::~Voice() {
    // The source goes first, because OpenAL refuses to delete a buffer that a source still uses.
    alDeleteSources(1, &source);
    alDeleteBuffers(StreamPieces, pieces.data());
}

void Voice::Start(const HeardSound& sound, ClipBuffers& buffers) {
    Stop();
    const Playback& playback = sound.playback;
    playbackId = playback.id;
    idleSeconds = 0;
    streaming = playback.clip.Length() > LongestKeptClip;
    const WaveFile& file = playback.clip.File();
    // Joins a sound where it has got to: 1.5 s in at 44100 Hz is frame 66150. The cap keeps the
    // offset inside the clip.
    nextFrame = std::min(static_cast<int>(playback.position * file.Format().rate), file.Frames() - 1);
    if (!streaming) {
        alSourcei(source, AL_BUFFER, static_cast<ALint>(buffers.Of(playback.clip)));
        alSourcei(source, AL_SAMPLE_OFFSET, nextFrame);
    }
    Follow(sound);
    // A streaming voice is started by `Feed` instead, once it has a piece queued.
    if (!streaming) alSourcePlay(source);
}

void Voice::Follow(const HeardSound& sound) {
    alSourcef(source, AL_GAIN, sound.gain);
    alSourcef(source, AL_PITCH, sound.playback.pitch);
    // OpenAL is right-handed: its listener looks along -z.
    alSource3f(source, AL_POSITION, sound.direction.x, sound.direction.y, -sound.direction.z);
    // Looping the source itself would repeat the queued pieces and never mark them processed, so
    // `Feed` loops a stream by wrapping `nextFrame`.
    alSourcei(source, AL_LOOPING, sound.playback.loop && !streaming);
    if (streaming) Feed(sound.playback);
}

void Voice::Rest(float seconds) {
    // The gain went to 0 on the first resting frame; the stop waits until 0.05 s have passed.
    // Infinity marks a voice that has stopped already, so it is not stopped again each frame.
    if (idleSeconds >= FadeSeconds && std::isfinite(idleSeconds)) Stop();
    if (playbackId != 0) alSourcef(source, AL_GAIN, 0);
    playbackId = 0;
    idleSeconds += seconds;
}

void Voice::Stop() {
    alSourceRewind(source);
    // Detaching clears the whole queue, which OpenAL allows only on a source that is not playing,
    // hence the rewind before it.
    alSourcei(source, AL_BUFFER, 0);
    idleSeconds = Infinity;
}

// Queues one piece a frame at most, which is far more than a frame uses up.
void Voice::Feed(const Playback& playback) {
    // Pieces come back in the order they were queued, so whenever fewer than `StreamPieces` are
    // queued, `pieces[nextPiece]` is free to refill.
    for (int spent = Ask(source, AL_BUFFERS_PROCESSED); spent > 0; --spent) {
        ALuint piece = 0;
        alSourceUnqueueBuffers(source, 1, &piece);
    }
    const WaveFile& file = playback.clip.File();
    if (playback.loop && nextFrame >= file.Frames()) nextFrame = 0;
    if (nextFrame >= file.Frames() || Ask(source, AL_BUFFERS_QUEUED) == StreamPieces) return;

    // At 44100 Hz a piece is 22050 frames, and six of them hold three seconds.
    const int pieceFrames = static_cast<int>(PieceSeconds * file.Format().rate);
    const int loaded = Load(pieces[nextPiece], file, nextFrame, pieceFrames);
    if (loaded == 0) {
        // Otherwise the load, and its warning, would be repeated every frame.
        streaming = false;
        return;
    }
    alSourceQueueBuffers(source, 1, &pieces[nextPiece]);
    nextFrame += loaded;
    nextPiece = (nextPiece + 1) % StreamPieces;
    // It has not begun yet, or ran dry in a long stall.
    if (Ask(source, AL_SOURCE_STATE) != AL_PLAYING) alSourcePlay(source);
}

}  // namespace audio
