// The hero's abilities answer their lessons through the event bus. The answer comes two real seconds later,
// so that the player sees the move before the lesson moves on, paused or not.
#include "core/events/event_manager.h"
#include "gameplay/tutorial/tutorial.h"
#include "platform/scene/object.h"

namespace Zorvik {

// Each event is paired with one handler. An event added here also needs its `RemoveAll` in
// `OnDestroy`, and a handler that answers once has to remove itself with the same pair.
void TutorialCallbackHandler::OnStart() {
    EventManager::tornadoAtack.Add(*this, &TutorialCallbackHandler::TornadoAttackStarted);
    EventManager::onRodeSmahStart.Add(*this, &TutorialCallbackHandler::OnRodeSmash);
    EventManager::throwFireBallStarted.Add(*this, &TutorialCallbackHandler::ThrowFireBall);
    EventManager::superKickStarted.Add(*this, &TutorialCallbackHandler::SuperKickstarted);
    EventManager::sharkAttack.Add(*this, &TutorialCallbackHandler::SharkAttack);
    EventManager::thuderAttackStarted.Add(*this, &TutorialCallbackHandler::ThuderAttack);
    EventManager::runSmash.Add(*this, &TutorialCallbackHandler::RunSmashAttack);
    EventManager::clothChangeStartedEvent.Add(*this, &TutorialCallbackHandler::ChangeClothStarted);
    EventManager::onLazerAttackUpdated.Add(*this, &TutorialCallbackHandler::LazerUpdated);
}

// The bus outlives the yard; what listens for the yard's lessons ends with it.
void TutorialCallbackHandler::OnDestroy() {
    // Handlers that listen once may have removed themselves already; the clean-up is the same
    // whichever abilities were used.
    EventManager::tornadoAtack.RemoveAll(*this);
    EventManager::onRodeSmahStart.RemoveAll(*this);
    EventManager::throwFireBallStarted.RemoveAll(*this);
    EventManager::superKickStarted.RemoveAll(*this);
    EventManager::sharkAttack.RemoveAll(*this);
    EventManager::thuderAttackStarted.RemoveAll(*this);
    EventManager::runSmash.RemoveAll(*this);
    EventManager::clothChangeStartedEvent.RemoveAll(*this);
    EventManager::onLazerAttackUpdated.RemoveAll(*this);
}

void TutorialCallbackHandler::UpdateTutorialTask(int delay) {
    // On an inactive object no wait is started: the answer is dropped, not kept for later.
    if (Self().IsActive()) StartRoutine(AskLater(delay));
}

Routine TutorialCallbackHandler::AskLater(int delay) {
    co_await RealSeconds(static_cast<float>(delay));
    // Tested after the wait, since the tutorial may have gone meanwhile. `NextStepDelay` drops
    // what comes too early: without a pause, two moves half a second apart ask at 2 and 2.5
    // seconds, and if the first is taken, its advance lasts at least a second, so the second is
    // ignored.
    if (tutorial) tutorial->NextStepDelay();
}

// The tornado has more than one lesson.
void TutorialCallbackHandler::TornadoAttackStarted() { UpdateTutorialTask(AnswerDelay); }

void TutorialCallbackHandler::OnRodeSmash() {
    // Removed before the wait starts, so a second smash during those two seconds does not ask
    // again.
    EventManager::onRodeSmahStart.Remove(*this, &TutorialCallbackHandler::OnRodeSmash);
    UpdateTutorialTask(AnswerDelay);
}

void TutorialCallbackHandler::ThrowFireBall() {
    // Later fireballs no longer move the lessons on.
    EventManager::throwFireBallStarted.Remove(*this, &TutorialCallbackHandler::ThrowFireBall);
    UpdateTutorialTask(AnswerDelay);
}

void TutorialCallbackHandler::SuperKickstarted() {
    // Event and handler must be the pair that `OnStart` added; with another pair this handler
    // would go on listening.
    EventManager::superKickStarted.Remove(*this, &TutorialCallbackHandler::SuperKickstarted);
    UpdateTutorialTask(AnswerDelay);
}

void TutorialCallbackHandler::SharkAttack() {
    // Stops only the shark attack's listener; the other abilities can still answer.
    EventManager::sharkAttack.Remove(*this, &TutorialCallbackHandler::SharkAttack);
    UpdateTutorialTask(AnswerDelay);
}

void TutorialCallbackHandler::ThuderAttack() {
    // From here on a thunder attack has no effect on the lessons.
    EventManager::thuderAttackStarted.Remove(*this, &TutorialCallbackHandler::ThuderAttack);
    UpdateTutorialTask(AnswerDelay);
}

void TutorialCallbackHandler::RunSmashAttack() {
    // Only the first run smash starts a wait.
    EventManager::runSmash.Remove(*this, &TutorialCallbackHandler::RunSmashAttack);
    UpdateTutorialTask(AnswerDelay);
}

// The two seconds count from the start of the change, not from its end.
void TutorialCallbackHandler::ChangeClothStarted() {
    EventManager::clothChangeStartedEvent.Remove(*this, &TutorialCallbackHandler::ChangeClothStarted);
    UpdateTutorialTask(AnswerDelay);
}

// Only the beam's start answers; its end says nothing.
void TutorialCallbackHandler::LazerUpdated(bool attacking) {
    if (!attacking) return;
    // Reached only when a beam starts, so a notice of an ending beam leaves the listener in place:
    // after false and then true, it is the true that answers and removes it.
    EventManager::onLazerAttackUpdated.Remove(*this, &TutorialCallbackHandler::LazerUpdated);
    UpdateTutorialTask(AnswerDelay);
}

}  // namespace Zorvik
