// The car's radio: its buttons step through the stations, each shown by its name or picture and played as the
// car's music. Switched off, it plays the fourth as quiet background.
//
//     next.OnClick.Bind(radio, &CarRadioScript::ButtonClicked, int(CarRadioBtnType::RIGHT));
#pragma once

#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/scene/component.h"
#include "platform/ui/sprite.h"

class Image;
class Text;

enum class CarRadioBtnType { CHANGEMUSIC = 0, LEFT = 1, RIGHT = 2 };

class CarRadioScript : public Component {
public:
    static constexpr int BackgroundClip = 3;
    static constexpr float BackgroundVolume = .07f;

    bool useImageSwitching = false;
    bool useTextSwitching = false;
    Ref<Text> songText;
    Ref<Image> songImage;
    std::vector<Sprite> songSprites;
    std::vector<std::string> songNames;
    int totalSongs = 0;
    int currentAudioClipIndex = 0;
    Ref<Object> musicUIParent;
    std::vector<AudioClip> clipsToPlay;

    void ButtonClicked(int btnType);

private:
    void OnStart() override;
    void OnDisable() override;
    void ChangeMusic();
};
