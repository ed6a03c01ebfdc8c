// The two buttons that switch a cut scene's sound and captions, and the cut scene's side of them.
#pragma once

#include <vector>

#include "platform/base/event.h"
#include "platform/scene/component.h"

class Camera;

// Lasts for the whole run. Nothing is stored: both are on at every launch.
class soundAndCaptionHandler : public Component {
public:
    static inline Ref<soundAndCaptionHandler> Intsance;
    // With whether captions are to be shown.
    static inline Event<bool> captionCanvasStateEvent;

    Ref<Object> MusicBtn;
    Ref<Object> MusicOffSprit;
    Ref<Object> CapstionBtn;
    Ref<Object> captionOffSprit;
    bool musicState = true;
    bool captionState = true;

    void MusicONOFF();
    void Caption_Fun();
    // Does nothing when there is no handler.
    static void ShowButtons(bool shown);

private:
    void OnCreate() override;
};

// On a cut scene's canvas: the buttons are there for as long as it is, and the sound comes back after it.
class MusicCaptionOnOff : public Component {
public:
    // The captions.
    Ref<Object> CutscenCanvas;
    // Each time it is enabled, these cameras see that many per cent less far.
    std::vector<Ref<Camera>> VCam;
    float FarDecreaePercentage = 0;

private:
    void OnEnable() override;
    void OnDisable() override;

    void ShowCaptions(bool shown);
};
