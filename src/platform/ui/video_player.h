// Plays a sequence of pictures on the image of its object, in real time, and stops on the last.
//
//     AddWidget(screen, "Film").Add<VideoPlayer>(frames, 24.f).Play();
#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "platform/ui/sprite.h"

class Image;

class VideoPlayer : public EngineComponent {
public:
    // Adds the image too, if the object has none.
    VideoPlayer(std::vector<Sprite> frames, float framesPerSecond);

    // Goes on from the frame that shows.
    void Play() { playing = true; }
    // The frame that shows stays.
    void Stop() { playing = false; }
    bool IsPlaying() const { return playing; }

    // Counts from 0.
    int Frame() const { return static_cast<int>(position); }
    // Kept within the sequence.
    void SetFrame(int frame) { Seek(frame); }

private:
    void OnUpdate() override;

    void Seek(double to);
    int LastFrame() const { return static_cast<int>(frames.size()) - 1; }

    std::vector<Sprite> frames;
    float framesPerSecond;
    Ref<Image> image;
    double position = 0;  // in frames
    bool playing = false;
};
