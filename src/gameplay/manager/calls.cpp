// The story's quests come as phone calls: a countdown to the first call of a visit and to each later one,
// the call screen with the hero's face on the front camera, and the answers to it.
#include <cmath>
#include <string>

#include "character/forms/transformation_animation_manager.h"
#include "core/analytics/fb_analytics.h"
#include "core/flow/global_timer.h"
#include "core/helpers/object_list.h"
#include "core/settings/keys.h"
#include "gameplay/hud/game_ui.h"
#include "gameplay/manager/game_manager.h"
#include "gameplay/manager/quest_scene.h"
#include "gameplay/quests/quest_data.h"
#include "platform/audio/audio_source.h"
#include "platform/base/time.h"
#include "platform/scene/object.h"
#include "platform/storage/settings.h"
#include "platform/ui/text.h"

namespace {

// A declined call rings again after this long.
constexpr float DeclinedCallDelay = 60;
// The quest that a panther cannot take: the hero answers it as the robot.
constexpr int RobotOnlyQuest = 6;
constexpr int PhoneHint = 7;
// Positions of the two faces among the call screen's children, so the order of those children
// matters.
constexpr int IncomingFace = 0, InProgressFace = 1;

void SetText(const Ref<Text>& label, const std::string& text) {
    if (label) label->SetText(text);
}

void SetLabelShown(const Ref<Text>& label, bool shown) {
    if (label) label->SetActive(shown);
}

// Whole seconds, halves to the even number, as the countdown is shown.
std::string ShownSeconds(float time) { return std::to_string(static_cast<long>(std::nearbyint(time))); }

// The cameras of all forms are hidden first, so none stays on from a form used earlier; then the
// active form's three are set. Ringing uses the front one, an answered call the render one, and
// declining goes back to the player's.
void SetCallCameras(bool front, bool render, bool player) {
    if (!TransformationAnimationManager::Instance) return;
    for (const PlayersData& form : TransformationAnimationManager::Instance->PlayerData) {
        if (form.PlayerCamera) form.PlayerCamera->Hide();
    }
    const PlayersData& active = TransformationAnimationManager::Active();
    if (active.Player_FrontCamera) active.Player_FrontCamera->SetActive(front);
    if (active.Player_RenderCamera) active.Player_RenderCamera->SetActive(render);
    if (active.PlayerCamera) active.PlayerCamera->SetActive(player);
}

bool InCarForm() {
    if (!TransformationAnimationManager::Instance) return false;
    const Players form = TransformationAnimationManager::Instance->CurrentAcivePlayer;
    return form == Players::Car || form == Players::PickableCar || form == Players::PickableCarATV;
}

}  // namespace

// Counts down to the first call of the visit. While `CallScreenFirstTimeActive` is set,
// CheckCallTime leaves its own countdown alone, so the two never run together.
void GameManager::CheckCallFirstTime() {
    if (Dead || CallTimerStop || !UseQuest || !CallScreenFirstTimeActive) return;
    // The tour and the agent's call come first; the story rings only after them.
    if (Settings::GetInt(keys::GamePlayFirstRun) != 1) return;
    if (!IsTimeStop) CallScreenTimeFirstTime -= Time::Delta();
    SetText(QuestIncomingTimeText, ShownSeconds(CallScreenTimeFirstTime));
    SetText(QuestInstructionText, "");
    SetText(QuestIncomingText, "New Quest Coming In");
    // The call comes on the first frame below zero: 0.3 seconds left and a frame of 0.5 give -0.2
    // and it rings, while exactly 0 waits one more frame.
    if (CallScreenTimeFirstTime >= 0) return;
    // Cleared so that the next frame does not ring again and the later countdown may take over.
    CallScreenFirstTimeActive = false;
    InitateCallScreen();
}

// Runs each frame after CheckCallFirstTime and handles the calls after the first. Death, a stopped
// call timer or a quest under way holds the count where it is, and `IsTimeStop` holds it while the
// label stays up to date.
void GameManager::CheckCallTime() {
    if (UseQuest) {
        if (Dead) {
            SetAllActive({QuestInstructionBox}, false);
        } else if (!CallTimerStop && !CallScreenFirstTimeActive && !OnQuest) {
            if (ShowIncomingQuestTime && CallScreenTimeActive)
                SetText(QuestIncomingTimeText, ShownSeconds(CallScreenTime));
            // A declined call keeps its resume button instead of a count.
            SetLabelShown(QuestIncomingTimeText, !isCallDecline);
            // Hides the button on every such frame, so whoever shows it must also set
            // `isCallDecline`, as DeclineCall does.
            if (!isCallDecline) SetAllActive({CallResumeButton}, false);
            if (CallScreenTimeActive) {
                if (!IsTimeStop) CallScreenTime -= Time::Delta();
                if (CallScreenTime < 0) {
                    InitateCallScreen();
                    CallScreenTimeActive = false;
                    // The default length goes back once the count has run out, so the 60 seconds
                    // of a declined call do not carry over to the next countdown.
                    CallScreenTime = _CallScreenTimeDefault;
                }
            }
        }
    }
    // Reads the stored index, because LoadQuestList turns a `CurrentQuest` past the list into 0
    // and the end of the story would not show there.
    if (Settings::GetInt(keys::CurrentQuest) >= TotalNumberOfQuests)
        SetAllActive({QuestInstructionBox}, false);
}

// Never over the death screen, whether the call fell due or was called back.
void GameManager::InitateCallScreen() {
    if (Dead) return;
    SetAllActive({UserInterface, MapCanvas}, false);
    SetAllActive({CallRecjectButton, CallScreen, FirstCallBox}, true);
    SetCallCameras(true, false, false);
    MakeRigidBodyOnOff(true);
    quest_scene::Report(CurrentQuest, "CallStart");
}

void GameManager::NextCallScreen() {
    // The change of form comes before the cameras are set below, since SetCallCameras works on
    // whichever form is active.
    if (CurrentQuest == RobotOnlyQuest && TransformationAnimationManager::Instance &&
        TransformationAnimationManager::Instance->CurrentAcivePlayer == Players::Panther)
        TransformationAnimationManager::Instance->Tramsformation_fun(Players::Robot);
    AcceptCall_fun();
    // The delay that brings back the continue button runs on game time, so a stopped clock would
    // keep the button hidden.
    Time::SetScale(1);
    quest_scene::SetMusicVolume(0);
    if (CurrentQuestData) {
        QuestData& quest = *CurrentQuestData;
        SetAllActive({quest.ContinueButton}, false);
        SetText(CallManagerText, quest.QuestDescriptionText);
        if (quest.QuestDialogsAudioSource)
            quest.QuestDialogsAudioSource->Play(quest.QuestStartInstructionClip);
        // The continue button was hidden above and comes back only after the quest's clip time,
        // which keeps the player on the call until then.
        CallAfter(quest.AudioClipTime, &GameManager::EnableButton);
    }
    if (CallScreen) {
        SetAllActive({CallScreen->Child(InProgressFace)}, true);
        SetAllActive({CallScreen->Child(IncomingFace)}, false);
    }
    SetAllActive({CallRecjectButton, FirstCallBox}, true);
    quest_scene::Report(CurrentQuest, "CallEnd");
    // From here CheckCallTime stops counting, so no new call rings during the quest.
    OnQuest = true;
    SetAllActive({QuestStarterObject}, true);
    SetCallCameras(false, true, false);
    SetAllActive({UserInterface, MapCanvas}, false);
    ActivateQuest();
    Time::SetScale(1);
}

// Ends both ways in which this call could ring again: the resume button and the running countdown.
void GameManager::AcceptCall_fun() {
    isCallDecline = false;
    SetAllActive({CallResumeButton}, false);
    CallScreenTimeActive = false;
}

// Gives the play view back and starts the countdown again with the shorter wait. The quest stays
// the same, so the next ring or the resume button brings up the same call.
void GameManager::DeclineCall() {
    SetCallCameras(false, false, true);
    SetAllActive({CallResumeButton}, true);
    CallScreenTimeActive = true;
    SetAllActive({CallScreen, FirstCallBox}, false);
    SetAllActive({UserInterface, MapCanvas}, true);
    if (MapUI) MapUI->ShowBigMap(false);
    if (GlobalTimer::Instance) GlobalTimer::Instance->OpacityTime(true);
    SetText(QuestInstructionText, " Play Available Mission!");
    SetAllActive({QuestInstructionBox}, true);
    ShowInteractableTutorialBox(PhoneHint);
    SetText(QuestIncomingText, "");
    CallScreenTime = DeclinedCallDelay;
    // Makes CheckCallTime hide the count and leave the resume button up; without it the button
    // would be gone on the next frame.
    isCallDecline = true;
    // Undoes the freeze that the ringing call put on a car.
    if (InCarForm()) MakeRigidBodyOnOff(false);
    quest_scene::Report(CurrentQuest, "CancelCall");
}

void GameManager::callResumeMathod() {
    SetAllActive({CallResumeButton}, false);
    // The countdown is stopped before the call is shown, or it would run on and ring over the
    // resumed call.
    CallScreenTimeActive = false;
    InitateCallScreen();
    isCallDecline = false;
}

// The board has already put its quest in `CurrentQuest`; the call is answered for the player.
void GameManager::MapQuestStart_fun() {
    SetAllActive({UserInterface}, false);
    SetAllActive({CallRecjectButton, CallScreen, FirstCallBox}, true);
    SetCallCameras(true, false, false);
    // The index is checked before the lookup: a list of three takes 0 to 2, and anything else
    // leaves `CurrentQuestData` as it was.
    if (QuestDataHolder && CurrentQuest >= 0 &&
        CurrentQuest < static_cast<int>(QuestDataHolder->QuestDataContainer.size()))
        CurrentQuestData = QuestDataHolder->QuestDataContainer[CurrentQuest];
    MakeRigidBodyOnOff(true);
    quest_scene::Report(CurrentQuest, "CallStart");
    // Answers within the same call, so the ringing screen set up above is never waited on, and the
    // start and end of the call are reported together.
    NextCallScreen();
}

void GameManager::EnableButton() {
    // The quest is looked up when the delay ends, not when it was set, so it may have changed or
    // be empty by then.
    if (CurrentQuestData) SetAllActive({CurrentQuestData->ContinueButton}, true);
}
