// Changing scenes. A change ends every object that is not kept across scenes, then builds the new scene.
// An unknown scene is a logged error and changes nothing.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/event.h"

struct SceneEntry {
    std::vector<std::string> names;  // it goes by the first and answers to all
    std::function<void()> build;
};

// A scene's position in it is its build index.
using SceneList = std::vector<SceneEntry>;

namespace Scenes {

// Takes over at the start of the next frame.
void Load(std::string_view name);
void Load(int index);

// Takes over ten frames later, at any time scale; the old scene runs until then. Asking again for the scene
// that is on its way changes nothing, and asking for another replaces it.
void LoadAsync(std::string_view name);
void LoadAsync(int index);
// 0..1 while a scene is on its way, else 1.
float LoadProgress();

// Empty, and -1, before the first scene.
std::string CurrentName();
int CurrentIndex();

// Whether the list has a scene of this name.
bool Has(std::string_view name);

// Raised when a new scene's components have been created, before any of them starts.
Event<>& OnLoaded();

}  // namespace Scenes

// The runtime's side.
namespace scene_loader {
// `prelude` runs once, just before the first scene is built.
void SetList(SceneList list, std::function<void()> prelude);
void TakeOverIfDue();
}  // namespace scene_loader
