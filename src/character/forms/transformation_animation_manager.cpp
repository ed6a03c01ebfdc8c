/*
 * Switches the hero between forms. Tramsformation_fun hides every rig, puts the new one where the
 * old one stood and hands over to Immediate or, when the old form plays transitions, to Animated,
 * which starts one of two timed routines. Both paths make the new form active first and call
 * FollowNewForm last, because its listeners read the active form. `temp` holds the latest form
 * asked for by an animated change; a routine whose own target differs from it stops before Arrive,
 * so a later change wins over an earlier one.
 */
#include "character/forms/transformation_animation_manager.h"

#include <optional>

#include "character/forms/change_emerald_target.h"
#include "character/forms/form_transitions.h"
#include "character/movement/player_is_grounded_check.h"
#include "combat/aim/aim_lock_controller.h"
#include "core/analytics/fb_analytics.h"
#include "core/audio/sound_manager.h"
#include "gameplay/hud/game_ui.h"
#include "gameplay/manager/game_manager.h"
#include "platform/render/camera.h"
#include "platform/ui/image.h"
#include "world/spawning/flying_enemy_spawning.h"
#include "world/spawning/random_point_on_nav_mesh.h"

namespace {

// The button that opens the choice of forms stays away this long after a change, so that changes cannot be
// chained faster than their effects play.
constexpr float FormButtonPause = 5;
// The new rig appears this far above where the old one stood, so that it does not start inside the ground.
constexpr float RiseOnChange = 0.5f;
// The generic sequence's middle: from the old form's animation to the mid effect, then to the end effect.
constexpr float ToMidEffect = 1.2f;
constexpr float ToEndEffect = 1;

// Content may leave a record's references empty, so an empty one is skipped here instead of at
// each call.
void SetShown(const Ref<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// The car's rig sits under a parent that the car kit drives, which must be on too.
void ShowModel(const PlayersData& record, Players form) {
    if (form == Players::Car && record.PlayerModel && record.PlayerModel->Parent()) {
        record.PlayerModel->Parent()->Show();
    }
    SetShown(record.PlayerModel, true);
}

// The transition of its own that leaving `cur` for `to` has, if the pair has one.
std::optional<FormTransition> DedicatedTransition(Players cur, Players to) {
    using enum Players;
    if (cur == Robot) return TransitionFromRobot(to);
    switch (cur) {
        case Car:
        case Lirra:
        case Crocodile:
        case Panther:
        case Eagel:
        case Snake:
        case FlyingRobot:
        case BearWolf:
        // Car to Robot gives the car record's ToRobot and ToRobot_T; Car to Panther gives nothing
        // and falls to the generic sequence.
        case ScifiBike: return to == Robot ? std::optional(BackToRobot) : std::nullopt;
        default: return std::nullopt;
    }
}

}  // namespace

void TransformationAnimationManager::Tramsformation_fun(Players transformTo) {
    const Players cur = CurrentAcivePlayer;
    const Players to = transformTo;
    const Ref<GameManager> game = GameManager::Instance;
    if (game) {
        game->EndTornado_fun();
        SetShown(game->UserInterface, false);
        SetShown(game->MapCanvas, false);
        game->CallTimerStop = true;
        game->StopEnemyDogs();
    }
    if (SoundManager::Instance) SoundManager::Instance->PlayTransformationSound(false);

    // Cameras are left alone here, so the old view stays until Immediate or Arrive switches it.
    for (const PlayersData& record : PlayerData) {
        SetShown(record.PlayerControles, false);
        SetShown(record.PlayerModel, false);
    }
    const PlayersData& from = Record(cur);
    PlayersData& into = Record(to);
    // Without an old model there is no place to take over, and the new rig stays where it was.
    if (from.PlayerModel) {
        const Object& there = *from.PlayerModel;
        for (const Ref<Object>& effect : {Start_VFX, Mid_VFX, End_VFX, TransformationParticles}) {
            if (effect) effect->SetPosition(there.Position());
        }
        if (into.PlayerModel) {
            into.PlayerModel->SetPosition(there.Position() + axis::Up * RiseOnChange);
            // Only the heading carries over: a rig at height 2, turned 90 degrees and tilted 10,
            // hands on height 2.5, heading 90 and no tilt.
            into.PlayerModel->SetRotation(Euler(0, there.WorldEuler().y, 0));
        }
    }

    // Animated returns as soon as its routine has started, so on that path the lines below run
    // while CurrentAcivePlayer still names the old form. They therefore use `to` and `into`, not
    // Active().
    if (from.isPlayTransformation) {
        Animated(cur, to);
    } else {
        Immediate(to);
    }

    HandAimAssist(to);
    if (GameUI* map = game ? game->MapUI.Ptr() : nullptr) {
        map->UpdateCameraAndPlayer(into.PlayerCamera ? into.PlayerCamera->Get<Camera>() : nullptr,
                                   into.PlayerModel);
        map->ShowMiniMapUI();
    }
    if (game) {
        game->MapNavigationActive = false;
        game->DisconnectStickyInput();
    }
    Transformation_fun_Manager();
    // The new form has not touched the ground that the quest start looks for.
    if (PlayerIsGroundedCheck::Instance) PlayerIsGroundedCheck::Instance->isGrounded = false;
    FbAnalytics::Instance().LogEvent("TransformTo" + into.PlayerName);
}

void TransformationAnimationManager::Immediate(Players to) {
    // All cameras go off before the new one comes on, which also works when two forms share a
    // camera object.
    for (const PlayersData& record : PlayerData) SetShown(record.PlayerCamera, false);
    const PlayersData& into = Record(to);
    ShowModel(into, to);
    SetShown(into.PlayerControles, true);
    const Ref<GameManager> game = GameManager::Instance;
    if (game) {
        SetShown(game->UserInterface, true);
        SetShown(game->MapCanvas, true);
    }
    SetShown(into.PlayerCamera, true);
    // Must precede FollowNewForm, whose listeners look the hero up through the active form.
    CurrentAcivePlayer = to;
    if (game) {
        game->CallTimerStop = false;
        game->TurnONDongsAfterTransformation();
    }
    FollowNewForm();
}

void TransformationAnimationManager::Animated(Players cur, Players to) {
    const PlayersData& from = Record(cur);
    const PlayersData& into = Record(to);
    SetShown(Start_VFX, true);
    // Both animations take the old rig's place and heading, without the rise that the new model
    // was given.
    if (from.PlayerModel) {
        if (from.PlayerFarwardAnimation)
            SetObjectPostionAndRotation(*from.PlayerFarwardAnimation, *from.PlayerModel);
        if (into.PlayerReverseAnimation)
            SetObjectPostionAndRotation(*into.PlayerReverseAnimation, *from.PlayerModel);
    }
    // Set before the routine starts, since the routine compares its own target with it. If Robot
    // to Car is still playing when Snake is chosen, `temp` becomes Snake, and the Car routine
    // finds the mismatch and stops.
    temp = to;

    const std::optional<FormTransition> dedicated = DedicatedTransition(cur, to);
    // Null both when the pair has no transition and when content left its object empty; either way
    // the generic sequence plays.
    const Ref<Object> transition = dedicated ? from.*dedicated->object : nullptr;
    if (!transition) {
        StartRoutine(GenericSequence(cur, to));
        return;
    }
    if (from.PlayerModel) SetObjectPostionAndRotation(*transition, *from.PlayerModel);
    transition->Show();
    StartRoutine(EndSequence(cur, to, transition, from.*dedicated->wait));
}

// A change that another began during has been overtaken: it ends its own effect and leaves the rigs, the
// display and the call timer to the later change, which would otherwise find the overtaken form's rig shown
// beside its own.
Routine TransformationAnimationManager::EndSequence(Players cur, Players to, Ref<Object> transition,
                                                    float wait) {
    co_await Seconds(wait);
    SetShown(transition, false);
    if (to != temp) co_return;  // overtaken
    Arrive(cur, to);
    Transformation_fun_Manager();
    if (const Ref<GameManager> game = GameManager::Instance) game->SHowTrafic();
}

// With the records' default times the new form arrives after 1.2 + 1.2 + 1 + 1.2 = 4.6 seconds.
Routine TransformationAnimationManager::GenericSequence(Players cur, Players to) {
    const PlayersData& from = Record(cur);
    co_await Seconds(from.AnimationFarwardTime);
    SetShown(from.PlayerFarwardAnimation, false);
    co_await Seconds(ToMidEffect);
    SetShown(Mid_VFX, true);
    SetShown(Record(to).PlayerReverseAnimation, true);
    co_await Seconds(ToEndEffect);
    SetShown(End_VFX, true);
    co_await Seconds(from.AnimationReverseTime);
    if (to != temp) {
        // Arrive would have hidden this animation; an overtaken sequence skips Arrive, so it puts
        // away here what it switched on.
        SetShown(Record(to).PlayerReverseAnimation, false);
        co_return;
    }
    Arrive(cur, to);
}

void TransformationAnimationManager::Arrive(Players cur, Players to) {
    const PlayersData& into = Record(to);
    SetShown(into.PlayerCamera, true);
    // Forms may share one camera object, and hiding the old form's would then switch off the
    // camera just shown.
    if (Record(cur).PlayerCamera != into.PlayerCamera) SetShown(Record(cur).PlayerCamera, false);
    SetShown(into.PlayerReverseAnimation, false);
    ShowModel(into, to);
    SetShown(into.PlayerControles, true);
    SetShown(TransformationParticles, true);
    const Ref<GameManager> game = GameManager::Instance;
    if (game) {
        SetShown(game->UserInterface, true);
        SetShown(game->MapCanvas, true);
    }
    // Equals `to` here, as both routines have checked before calling.
    CurrentAcivePlayer = temp;
    if (game) {
        game->CallTimerStop = false;
        game->TurnONDongsAfterTransformation();
    }
    FollowNewForm();
}

void TransformationAnimationManager::FollowNewForm() {
    if (RandomPointOnNavMesh::Instance) RandomPointOnNavMesh::Instance->SetActivePlayer();
    const bool flying = CurrentAcivePlayer == Players::Eagel || CurrentAcivePlayer == Players::Dragon;
    if (flying && flyingEnmeySpawningsys::instance) flyingEnmeySpawningsys::instance->spawnEnemy();
    ChangeEmeraldTarget::OnEemraldTargetChange.Raise();
}

// Takes the form as an argument because an animated change has not made it active yet. The data
// goes in before ChangePlayerStats is called.
void TransformationAnimationManager::HandAimAssist(Players to) {
    AimLockController* aim = AimLockController::instance.Ptr();
    if (!aim) return;
    AssignDataOnStar(to);
    aim->ChangePlayerStats();
}

void TransformationAnimationManager::AssignDataOnStar(Players transformTo) {
    AimLockController* aim = AimLockController::instance.Ptr();
    if (!aim) return;
    const PlayersData& into = Record(transformTo);
    aim->currentPlayer = into.PlayerModel;
    // A form without a camera or crosshairs hands over empty references, so nothing of the
    // previous form's stays behind.
    aim->currentPlayerCamera = into.PlayerCamera ? into.PlayerCamera->Get<Camera>() : nullptr;
    aim->normalCrossHair = into.normalCrossHair;
    aim->lockedCrossHair = into.lockedCrossHair;
    aim->lockedCrossHairImage = into.lockedCrossHair ? into.lockedCrossHair->Get<Image>() : nullptr;
}

void TransformationAnimationManager::Transformation_fun_Manager() {
    HideTransformationBtns();
    CallAfter(FormButtonPause, &TransformationAnimationManager::ShowActiveTransformationBtn);
}

void TransformationAnimationManager::HideTransformationBtns() {
    for (const PlayersData& record : PlayerData) SetShown(record.Transformation_btn, false);
}

// Reads the active form when the pause ends, not when it began.
void TransformationAnimationManager::ShowActiveTransformationBtn() {
    SetShown(Active().Transformation_btn, true);
}

void TransformationAnimationManager::SetObjectPostionAndRotation(Object& obj, const Object& target) {
    obj.SetPosition(target.Position());
    obj.SetRotation(Euler(0, target.WorldEuler().y, 0));
}
