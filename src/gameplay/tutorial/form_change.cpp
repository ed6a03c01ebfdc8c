// The yard's form change. Leaving a form that plays a transition shows that pair's own transition when the
// old form has one, or the generic one, and the new form arrives at its end; leaving one that does not
// changes at once and leaves the old camera on.
#include <optional>

#include "character/forms/form_transitions.h"
#include "combat/aim/aim_lock_controller.h"
#include "core/analytics/fb_analytics.h"
#include "core/audio/sound_manager.h"
#include "gameplay/manager/game_manager.h"
#include "gameplay/tutorial/tutorial_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/base/log.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/ui/image.h"

namespace {

// The new form appears this far above the old one, so that it does not start in the ground.
constexpr float RiseOnChange = 2;
// The middle and the end effect of a change, each this long before the next part.
constexpr float EffectStage = 0.5f;

void SetShown(const Ref<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// An effect that may still be on from the last change plays again.
void Replay(const Ref<Object>& effect) {
    if (!effect) return;
    effect->Hide();
    effect->Show();
}

void FaceAs(Object& object, const Object& like) {
    object.SetPosition(like.Position());
    object.SetRotation(Euler(0, like.WorldEuler().y, 0));
}

// The yard's own transitions: from the robot into each form, and back from the car and the beasts.
std::optional<FormTransition> DedicatedTransition(Players cur, Players to) {
    using enum Players;
    if (cur == Robot) return TransitionFromRobot(to);
    const bool comesBack = cur == Car || cur == Panther || cur == Eagel || cur == Crocodile || cur == Lirra;
    if (comesBack && to == Robot) return BackToRobot;
    return std::nullopt;
}

void FullSound() {
    if (!SoundManager::Instance) return;
    if (const Ref<AudioSource> own = SoundManager::Instance->Self().Get<AudioSource>()) own->Volume = 1;
}

}  // namespace

void TutorialManager::Tramsformation_fun(int transformTo) {
    const Players cur = CurrentAcivePlayer;
    const Players to = static_cast<Players>(transformTo);
    if (const Ref<GameManager> game = GameManager::Instance) {
        game->isDogsOn = false;
        game->StopEnemyDogs();
        Log::Debug("transform");
    }
    PlayersData& from = Record(cur);
    PlayersData& into = Record(to);
    if (from.PlayerModel) {
        if (const Ref<Rigidbody> body = from.PlayerModel->Get<Rigidbody>()) body->SetKinematic(false);
    }
    SetShown(from.PlayerControles, false);
    SetShown(from.PlayerModel, false);

    if (from.PlayerModel) {
        const Object& there = *from.PlayerModel;
        for (const Ref<Object>& effect : {Start_VFX, Mid_VFX, End_VFX}) {
            if (effect) effect->SetPosition(there.Position());
        }
        if (into.PlayerModel) {
            into.PlayerModel->SetPosition(there.Position() + axis::Up * RiseOnChange);
            into.PlayerModel->SetRotation(Euler(0, there.WorldEuler().y, 0));
        }
    }

    if (from.isPlayTransformation) {
        Replay(Start_VFX);
        if (from.PlayerModel) {
            if (from.PlayerFarwardAnimation) FaceAs(*from.PlayerFarwardAnimation, *from.PlayerModel);
            if (into.PlayerReverseAnimation) FaceAs(*into.PlayerReverseAnimation, *from.PlayerModel);
        }
        temp = to;
        Play_farwrd_animation(cur, to);
    } else {
        // A change at once overtakes one that is playing.
        StopRoutine(formChange);
        temp = to;
        SetShown(into.PlayerModel, true);
        SetShown(into.PlayerControles, true);
        SetShown(into.PlayerCamera, true);
        MoveParticlesTo(to);
        CurrentAcivePlayer = to;
    }

    AssignDataOnStar(transformTo);
    FbAnalytics::Instance().LogEvent("TransformTo" + into.PlayerName);
}

void TutorialManager::Play_farwrd_animation(Players cur, Players to) {
    PlayersData& from = Record(cur);
    if (cur == Players::Car) {
        SetShown(Record(to).PlayerCamera, true);
        SetShown(from.PlayerCamera, false);
    }
    StopRoutine(formChange);
    const std::optional<FormTransition> dedicated = DedicatedTransition(cur, to);
    const Ref<Object> transition = dedicated ? from.*dedicated->object : nullptr;
    if (!transition) {
        formChange = StartRoutine(Play_Reverse_animation(cur, to));
        return;
    }
    if (from.PlayerModel) FaceAs(*transition, *from.PlayerModel);
    transition->Show();
    formChange = StartRoutine(Transformation_End(cur, to, from.*dedicated->wait, transition));
}

Routine TutorialManager::Transformation_End(Players cur, Players to, float wait, Ref<Object> transition) {
    FullSound();
    co_await Seconds(wait);
    SetShown(transition, false);
    Replay(Mid_VFX);
    SetShown(Record(cur).PlayerFarwardAnimation, false);
    co_await Seconds(EffectStage);
    Replay(End_VFX);
    co_await Seconds(EffectStage);
    Arrive(cur, to);
}

Routine TutorialManager::Play_Reverse_animation(Players cur, Players to) {
    co_await Seconds(ReverseWait);
    Replay(Mid_VFX);
    SetShown(Record(cur).PlayerFarwardAnimation, false);
    SetShown(Record(to).PlayerReverseAnimation, true);
    co_await Seconds(EffectStage);
    Replay(End_VFX);
    co_await Seconds(EffectStage);
    Arrive(cur, to);
    FullSound();
}

void TutorialManager::Arrive(Players cur, Players to) {
    const PlayersData& into = Record(to);
    SetShown(into.PlayerCamera, true);
    if (Record(cur).PlayerCamera != into.PlayerCamera) SetShown(Record(cur).PlayerCamera, false);
    SetShown(into.PlayerReverseAnimation, false);
    MoveParticlesTo(to);
    SetShown(into.PlayerModel, true);
    SetShown(into.PlayerControles, true);
    CurrentAcivePlayer = temp;
}

void TutorialManager::MoveParticlesTo(Players form) {
    const Ref<Object>& model = Record(form).PlayerModel;
    if (!TransformationParticles || !model) return;
    TransformationParticles->SetPosition(model->Position());
    Replay(TransformationParticles);
}

// A lesson's form is put away when its lesson ends, along with whatever form the hero took meanwhile.
void TutorialManager::ReturnToRobot(Players lessonForm) {
    StopRoutine(formChange);
    for (const Players form : {lessonForm, CurrentAcivePlayer, temp}) {
        if (form == Players::Robot) continue;
        PlayersData& record = Record(form);
        SetShown(record.PlayerModel, false);
        SetShown(record.PlayerControles, false);
        SetShown(record.PlayerCamera, false);
        SetShown(record.PlayerFarwardAnimation, false);
        SetShown(record.PlayerReverseAnimation, false);
    }
    CurrentAcivePlayer = temp = Players::Robot;
    const PlayersData& robot = Record(Players::Robot);
    SetShown(robot.PlayerModel, true);
    SetShown(robot.PlayerControles, true);
    SetShown(robot.PlayerCamera, true);
    AssignDataOnStar(static_cast<int>(Players::Robot));
}

void TutorialManager::AssignDataOnStar(int transformTo) {
    AimLockController* aim = AimLockController::instance.Ptr();
    if (!aim) return;
    const PlayersData& into = Record(static_cast<Players>(transformTo));
    aim->currentPlayer = into.PlayerModel;
    aim->currentPlayerCamera = into.PlayerCamera ? into.PlayerCamera->Get<Camera>() : nullptr;
    aim->normalCrossHair = into.normalCrossHair;
    aim->lockedCrossHair = into.lockedCrossHair;
    aim->lockedCrossHairImage = into.lockedCrossHair ? into.lockedCrossHair->Get<Image>() : nullptr;
}
