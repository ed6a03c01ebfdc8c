// One run of the game: it owns the scene and the systems, and sets the order of a frame. The programs and the
// tests each make one; there is never more than one at a time. It needs no window.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>

#include "platform/audio/audio_system.h"
#include "platform/device/device.h"
#include "platform/math/vector.h"
#include "platform/scene/scenes.h"
#include "platform/services/adverts/advert_provider.h"
#include "platform/services/web/web.h"
#include "platform/storage/resources.h"

struct RuntimeConfig {
    SceneList scenes;
    std::string firstScene;         // loads in the first frame; none when empty
    std::function<void()> prelude;  // runs just before it is built
    ResourceList resources;
    WebConfig web;
    std::filesystem::path dataFolder;
    DeviceInfo device;
    IVec2 screenSize{1280, 720};
    uint64_t seed = 0;
    AudioOutput audio = AudioOutput::Silent;
    AdvertProvider adverts = AdvertProvider::House;
};

class Runtime {
public:
    explicit Runtime(RuntimeConfig config);
    Runtime(const Runtime&) = delete;
    ~Runtime();

    // `draw` is called where drawing belongs in the frame. Leaving it out changes nothing else.
    void RunFrame(double realSeconds, const std::function<void()>& draw = {});
    // Calls `draw` between frames, with everything placed as the last frame would have drawn it.
    void Redraw(const std::function<void()>& draw);
    // The window was minimised or brought back.
    void SetPaused(bool paused);
};
