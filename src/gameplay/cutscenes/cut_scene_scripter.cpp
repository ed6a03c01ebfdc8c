/*
 * Plays a timed scene by scheduling ten steps at once on enable, each of which may swap cameras,
 * show or hide objects, fire animator triggers or set a dialogue line. No step starts the next,
 * but each cut names the camera it leaves, so the steps rely on running in time order. References
 * that are not set are skipped, and disabling restores the opening shot.
 */
#include "gameplay/cutscenes/cut_scene_scripter.h"

#include "platform/animation/animator.h"
#include "platform/scene/object.h"
#include "platform/ui/text.h"

namespace {

void SetShown(const Ref<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void Trigger(const Ref<Object>& character, const char* name) {
    if (!character) return;
    if (const Ref<Animator> animator = character->Get<Animator>()) animator->SetTrigger(name);
}

}  // namespace

void CutSceneScripter::OnEnable() {
    Mutex = true;
    ScheduleChain();
}

void CutSceneScripter::OnDisable() { ResetScene(); }

// Each delay counts from the enable, not from the step before: BossTalks at 7 comes two seconds
// after RobotsArrive at 5. Changing one time moves that step alone.
void CutSceneScripter::ScheduleChain() {
    CallAfter(RobotsArrive, &CutSceneScripter::RobotsArriveStep);
    CallAfter(BossTalks, &CutSceneScripter::BossTalksStep);
    CallAfter(RobotATalks, &CutSceneScripter::RobotATalksStep);
    CallAfter(BossAnswers, &CutSceneScripter::BossAnswersStep);
    CallAfter(RobotBTalks, &CutSceneScripter::RobotBTalksStep);
    CallAfter(BossPhones, &CutSceneScripter::BossPhonesStep);
    CallAfter(HenchmanAnswers, &CutSceneScripter::HenchmanAnswersStep);
    CallAfter(FirstSetGoes, &CutSceneScripter::FirstSetGoesStep);
    CallAfter(HenchmanOrders, &CutSceneScripter::HenchmanOrdersStep);
    CallAfter(LastShot, &CutSceneScripter::LastShotStep);
}

void CutSceneScripter::RobotsArriveStep() {
    SetShown(EnemyCars, false);
    SetShown(EnemyRobots, true);
}

void CutSceneScripter::BossTalksStep() {
    // The first cut leaves the camera that ResetScene turns on.
    Cut(EnemyBossCamera, EnemyCarsCamera);
    Trigger(EnemyBoss, "TalkA");
    SetShown(DialogBox, true);
    Say(0);
}

void CutSceneScripter::RobotATalksStep() {
    Cut(EnemyRobotACam, EnemyBossCamera);
    Trigger(AuroraZetaRobot, "TalkA");
    Say(1);
}

void CutSceneScripter::BossAnswersStep() {
    Cut(EnemyBossCamera, EnemyRobotACam);
    Trigger(EnemyBoss, "TalkB");
    Say(2);
}

void CutSceneScripter::RobotBTalksStep() {
    Cut(EnemyRobotBCam, EnemyBossCamera);
    Trigger(MurderWitchRobot, "TalkA");
    // This robot was set talking by RobotATalksStep, and is sent to idle as the other takes over.
    Trigger(AuroraZetaRobot, "Idle");
    Say(3);
}

void CutSceneScripter::BossPhonesStep() {
    SetShown(CellPhone, true);
    Cut(EnemyBossCamera, EnemyRobotBCam);
    Trigger(EnemyBoss, "TalkC");
    Say(4);
}

void CutSceneScripter::HenchmanAnswersStep() {
    SetShown(HenchmanCellphone, true);
    // The second set appears at 42 and the first goes at 45, so both are active for three seconds.
    SetShown(Scene2Characters, true);
    Cut(EnemyHenchmanCamera, EnemyBossCamera);
    Say(5);
}

void CutSceneScripter::FirstSetGoesStep() { SetShown(Scene1Characters, false); }

void CutSceneScripter::HenchmanOrdersStep() {
    SetShown(HenchmanCellphone, false);
    Cut(EnemyHenchmanCameraB, EnemyHenchmanCamera);
    Trigger(EnemyHenchman, "AttackPointer");
    for (const Ref<Object>& gangster : Gangsters) Trigger(gangster, "Attack");
    Say(6);
}

void CutSceneScripter::LastShotStep() { Cut(EnemyHenchmanCameraC, EnemyHenchmanCameraB); }

void CutSceneScripter::ResetScene() {
    SetShown(EnemyCarsCamera, true);
    for (const Ref<Object>& camera : {EnemyBossCamera, EnemyRobotACam, EnemyRobotBCam, EnemyHenchmanCamera,
                                      EnemyHenchmanCameraB, EnemyHenchmanCameraC})
        SetShown(camera, false);
    SetShown(DialogBox, false);
    SetShown(Scene2Characters, false);
    SetShown(Scene1Characters, true);
    SetShown(EnemyCars, true);
    SetShown(EnemyRobots, false);
    // Stops at the shorter list: with four gangsters and three poses, the fourth stays where it
    // is.
    for (size_t i = 0; i < Gangsters.size() && i < ResetterTransforms.size(); ++i) {
        if (!Gangsters[i] || !ResetterTransforms[i]) continue;
        Gangsters[i]->SetPosition(ResetterTransforms[i]->Position());
        Gangsters[i]->SetRotation(ResetterTransforms[i]->Rotation());
    }
    SetShown(CellPhone, false);
}

// The new camera comes on before the old one goes off, so a cut between two set cameras has no
// moment with neither.
void CutSceneScripter::Cut(const Ref<Object>& to, const Ref<Object>& from) {
    SetShown(to, true);
    SetShown(from, false);
}

// A set with fewer lines than the chain shows nothing rather than stopping the chain.
void CutSceneScripter::Say(int line) {
    // With five lines, Say(5) leaves the text already shown in place.
    if (DialogText && line < static_cast<int>(Dialogues.size())) DialogText->SetText(Dialogues[line]);
}
