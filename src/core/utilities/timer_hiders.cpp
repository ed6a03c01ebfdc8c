#include "core/utilities/timer_hiders.h"

#include "core/flow/global_timer.h"
#include "core/loading/game_scene.h"
#include "platform/scene/scenes.h"

namespace {

// There is no timer until the launch chain has switched it on.
void ShowTimer(bool visible) {
    if (GlobalTimer::Instance) GlobalTimer::Instance->OpacityTime(visible);
}

}  // namespace

void OpacitySetter::OnEnable() { ShowTimer(false); }
void OpacitySetter::OnDisable() { ShowTimer(Scenes::CurrentName() != scene_names::MainMenu); }

void OpacitySetter1::OnEnable() { ShowTimer(false); }
void OpacitySetter1::OnDisable() { ShowTimer(false); }
