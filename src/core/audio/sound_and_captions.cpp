/*
 * The handler flips the sound and caption states for its buttons. Captions reach the cut scene's
 * canvas through a static event, while sound goes straight to the listener's volume.
 */
#include "core/audio/sound_and_captions.h"

#include "core/singletons/keep_first.h"
#include "platform/audio/audio.h"
#include "platform/render/camera.h"

void soundAndCaptionHandler::MusicONOFF() {
    musicState = !musicState;
    Audio::SetVolume(musicState ? 1 : 0);
    // The picture marks the off state, so it shows when the music does not play.
    MusicOffSprit->SetActive(!musicState);
}

void soundAndCaptionHandler::Caption_Fun() {
    captionState = !captionState;
    captionCanvasStateEvent.Raise(captionState);
    captionOffSprit->SetActive(!captionState);
}

void soundAndCaptionHandler::ShowButtons(bool shown) {
    if (!Intsance) return;
    Intsance->MusicBtn->SetActive(shown);
    Intsance->CapstionBtn->SetActive(shown);
}

void soundAndCaptionHandler::OnCreate() { KeepFirst(Intsance, *this); }

void MusicCaptionOnOff::OnEnable() {
    ShowCaptions(true);
    soundAndCaptionHandler::ShowButtons(true);
    soundAndCaptionHandler::captionCanvasStateEvent.Add(*this, &MusicCaptionOnOff::ShowCaptions);
    for (const Ref<Camera>& camera : VCam) {
        // Cuts the present distance, not the first one: at 20 per cent, 1000 becomes 800, and 640
        // at the next enabling.
        if (camera) camera->FarClip *= 1 - FarDecreaePercentage / 100;
    }
}

void MusicCaptionOnOff::OnDisable() {
    soundAndCaptionHandler::ShowButtons(false);
    // The event is static and outlasts this canvas, so the subscription has to be taken off here.
    soundAndCaptionHandler::captionCanvasStateEvent.RemoveAll(*this);
    Audio::SetVolume(1);
}

void MusicCaptionOnOff::ShowCaptions(bool shown) { CutscenCanvas->SetActive(shown); }
