/*
 * Advances a fractional frame position by real time and shows the picture at its whole part.
 */
#include "platform/ui/video_player.h"

#include "platform/base/time.h"
#include "platform/ui/image.h"

VideoPlayer::VideoPlayer(std::vector<Sprite> sequence, float framesPerSecond)
    : frames(std::move(sequence)), framesPerSecond(framesPerSecond), image(Self().GetOrAdd<Image>()) {
    // Must come before Seek: with no frames the last index is -1, and clamping to 0..-1 is
    // undefined.
    if (frames.empty()) throw std::invalid_argument("a video needs a frame");
    Seek(0);
}

void VideoPlayer::OnUpdate() {
    if (!playing) return;
    // The fraction is kept between updates: 24 frames a second at 60 updates moves 0.4 each time.
    Seek(position + Time::RealDelta() * framesPerSecond);
    if (Frame() == LastFrame()) Stop();
}

void VideoPlayer::Seek(double to) {
    position = std::clamp<double>(to, 0, LastFrame());
    image->SetSprite(frames[Frame()]);
}
