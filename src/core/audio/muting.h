// Small components that silence the game, or spare their own source from that. Content adds them.
#pragma once

#include <vector>

#include "platform/math/color.h"
#include "platform/scene/component.h"

class AudioSource;
class Text;

// Behind a settings switch: bind the toggle's `OnValueChanged` to `MuteAudio`.
class MusicOnOf : public Component {
public:
    Ref<Text> soundText;
    Ref<Object> OnImage;
    Ref<Object> OffImage;
    Color OnColor;
    Color MutedColor;

    void MuteAudio(bool soundOn);
};

// Silence for as long as it is enabled.
class BgScoreOverride : public Component {
private:
    void OnEnable() override;
    void OnDisable() override;
};

// Its own source is the only one heard while it is enabled. The others come back at volume 1, whatever they
// had before.
class LoadingMusic : public Component {
public:
    // The sources that it silenced.
    std::vector<Ref<AudioSource>> au;

private:
    void OnEnable() override;
    void OnDisable() override;
};

// Its source is heard whatever the listener's volume.
class MasterSound : public Component {
private:
    void OnCreate() override;
};

// The same, but only while it is enabled.
class ignoreAudioPlayer : public Component {
private:
    void OnEnable() override;
    void OnDisable() override;
};
