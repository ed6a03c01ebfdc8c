/*
 * Destroys whatever enters the trigger and can reload the running scene after a fade to dark. The
 * handler settles the restart first, then raises the enemy event while the fallen object still
 * exists, and destroys it last. The reload is a routine of the kill box and not of the fallen
 * fighter, whose end therefore does not cut it short.
 */
#include "gameplay/secret_mode/flow/kill_box.h"

#include "core/tags.h"
#include "gameplay/secret_mode/enemies/enemy_actions.h"
#include "gameplay/secret_mode/flow/ui_manager.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/scenes.h"
#include "platform/scene/spawn.h"

namespace secret_mode {

namespace {
constexpr float RestartFade = .7f;
}

void KillBox::OnTriggerEnter(Collider& other) {
    const Ref<Rigidbody> body = other.Body();
    Object& fallen = body ? body->Self() : other.Self();
    const bool player = fallen.HasTag(tags::Player), enemy = fallen.HasTag(tags::Enemy);
    if (!restarting && ((player && RestartOnPlayerKill) || (enemy && RestartOnEnemyKill))) {
        // Stays set until the reload, so a second fall during the fade starts no second one.
        restarting = true;
        StartRoutine(RestartLevel());
    }
    // An enemy that falls out of the street has left its wave as surely as one that was beaten.
    if (enemy) EnemyActions::OnUnitDestroy.Raise(fallen);
    Destroy(fallen);
}

Routine KillBox::RestartLevel() {
    if (const Ref<UIManager> ui = UIManager::Instance; ui && ui->UI_fader) {
        ui->UI_fader->Self().Show();
        ui->UI_fader->Fade(FADE::FadeOut, RestartFade, 0);
    }
    co_await Seconds(RestartFade);
    Scenes::Load(Scenes::CurrentIndex());
}

}  // namespace secret_mode
