// Writes the frame rate and the weight of the scene's meshes into three texts. It is for developers: attach
// it to a canvas of its own, which it keeps across scenes. While the game is paused the figures stand still.
#pragma once

#include "platform/scene/component.h"

class Text;

class FPS_SYS : public Component {
public:
    Ref<Text> FPS_text;
    Ref<Text> Tris_text;
    Ref<Text> Vertix_text;
    // Seconds between two readings. Each walks the whole scene.
    float updateInterval = 0.5f;

    // The latest reading.
    float fps = 0;
    float tris = 0;
    float verts = 0;

private:
    void OnCreate() override;
    void OnStart() override { BeginInterval(); }
    void OnUpdate() override;

    void BeginInterval();
    void CountMeshes();
    void ShowReading();

    float accum = 0;  // the sum of the frames' rates
    int frames = 0;
    float timeleft = 0;
};
