/*
 * Sets a level up in two steps: creation applies the settings, makes the wanted services and
 * schedules the music, and the start opens the first screen. Templates and settings come from a
 * shelf held per run, which has to be filled before the level object is created. A lookup that
 * finds nothing is passed over, leaving that service or setting as it was.
 */
#include "gameplay/secret_mode/flow/level_init.h"

#include <map>
#include <optional>

#include "core/analytics/fb_analytics.h"
#include "gameplay/secret_mode/audio/audio_player.h"
#include "gameplay/secret_mode/camera/street_camera.h"
#include "gameplay/secret_mode/flow/ui_manager.h"
#include "gameplay/secret_mode/input/input_manager.h"
#include "platform/base/per_run.h"
#include "platform/base/time.h"
#include "platform/device/device.h"
#include "platform/scene/find.h"
#include "platform/scene/spawn.h"

namespace secret_mode {

namespace {

constexpr float MusicDelay = 1;

struct ResourceShelf {
    // Ordered, so that a listing never depends on addresses.
    std::map<std::string, Template, std::less<>> templates;
    // Empty until `SetGameSettings` is called; `FindGameSettings` then gives null and the level
    // keeps the settings it carries itself.
    std::optional<GameSettings> settings;
};

ResourceShelf& Shelf() { return PerRun<ResourceShelf>(); }

// The scene's own one, or a fresh one from the build's resources when the scene wants one made.
template <class T>
Ref<Object> Ensure(bool create, const char* resource) {
    // One already in the scene wins whatever `create` says, so a second is not spawned beside it.
    if (const Ref<T> existing = FindComponent<T>()) return existing->Self();
    if (!create) return {};
    const Template* build = Resources::FindTemplate(resource);
    if (!build) return {};
    return Spawn(*build, Vec3{});
}

}  // namespace

GlobalGameSettingsState& GlobalGameSettings() { return PerRun<GlobalGameSettingsState>(); }

namespace Resources {

// Registering a name again replaces its template.
void AddTemplate(const std::string& name, Template build) { Shelf().templates[name] = std::move(build); }

const Template* FindTemplate(const std::string& name) {
    const auto found = Shelf().templates.find(name);
    // Points into the map: adding other names leaves it valid, but `Clear` makes it dangle.
    return found == Shelf().templates.end() ? nullptr : &found->second;
}

void SetGameSettings(const GameSettings& settings) { Shelf().settings = settings; }

const GameSettings* FindGameSettings() { return Shelf().settings ? &*Shelf().settings : nullptr; }

void Clear() { Shelf() = {}; }

}  // namespace Resources

void LevelInit::OnCreate() {
    if (const GameSettings* found = Resources::FindGameSettings()) {
        settings = *found;
        Time::SetScale(settings.timeScale);
        Device::SetTargetFrameRate(settings.framerate);
    }
    audioplayer = Ensure<AudioPlayer>(createAudioPlayer, "AudioPlayer");
    Ensure<InputManager>(createInputManager, "InputManager");
    Ensure<UIManager>(createUI, "UI");
    Ensure<CameraFollow>(createGameCamera, "GameCamera");
    if (playMusic && createAudioPlayer) CallAfter(MusicDelay, &LevelInit::PlayMusic);
    FbAnalytics::Instance().LogEvent("SM_START");
}

// After every component has been created: the screens hide themselves all as they are made.
void LevelInit::OnStart() {
    if (!showMenuAtStart.empty() && UIManager::Instance) UIManager::Instance->ShowMenu(showMenuAtStart);
}

void LevelInit::PlayMusic() {
    // `audioplayer` is null when the scene had no player and none was made; the global player
    // takes the track then.
    if (const Ref<AudioPlayer> player = audioplayer ? audioplayer->Get<AudioPlayer>() : nullptr) {
        player->playMusic(LevelMusic);
    } else {
        GlobalAudioPlayer::PlayMusic(LevelMusic);
    }
}

}  // namespace secret_mode
