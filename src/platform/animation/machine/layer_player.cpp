#include "platform/animation/machine/layer_player.h"

namespace animation {

LayerPlayer::LayerPlayer(const AnimatorController& controller, const StateLayer& layer)
    : weight(layer.weight), controller(controller), layer(layer) {
    Reset();
}

void LayerPlayer::Reset() {
    stack.assign(1, Playback(controller, *layer.firstState, 0, 0));
    requests.clear();
    entered = false;
}

void LayerPlayer::Ask(const Request& request) {
    // Rules may go on asking a frozen animator, which must not pile up.
    std::erase_if(requests, [&](const Request& earlier) { return earlier.state == request.state; });
    requests.push_back(request);
}

void LayerPlayer::Advance(float seconds, Parameters& parameters, Notices& notices) {
    if (!FollowRequests(notices)) {
        if (!entered) EnterTop(notices);
        FollowTransition(parameters, notices);
    }
    for (Playback& playback : stack) {
        playback.Advance(seconds, parameters);
        // Two gaits would double the footsteps, but a blow that is fading out must still put its fist away.
        if (&playback == &Top() || !playback.Played().loops) playback.NoteEvents(notices);
    }
    DropCovered();
    Note(Notice::Kind::Update, notices);
    Note(Notice::Kind::Move, notices);
}

Clip::Stride LayerPlayer::Stride() const {
    Clip::Stride mixed;
    for (const Playback& playback : stack) {
        const Clip::Stride stride = playback.Stride();
        const float cover = playback.Cover();
        mixed = {Lerp(mixed.travel, stride.travel, cover), Lerp(mixed.turn, stride.turn, cover)};
    }
    return mixed;
}

// Each one is entered, even if the next leaves it at once: a rule that began an attack waits for its exit.
bool LayerPlayer::FollowRequests(Notices& notices) {
    bool switched = false;
    for (const Request& request : requests) {
        if (request.state == Top().StateIndex() && !request.startAt && !Top().IsOver()) continue;
        Switch(request, notices);
        switched = true;
    }
    requests.clear();
    return switched;
}

void LayerPlayer::FollowTransition(Parameters& parameters, Notices& notices) {
    const State& state = Top().Played();
    const auto isDue = [&](const Transition& transition) { return IsDue(transition, parameters); };

    const auto fromAny = std::ranges::find_if(layer.fromAnyState, isDue);
    if (fromAny != layer.fromAnyState.end() && !state.uninterruptible) {
        const bool triggered = parameters.UseTriggers(*fromAny);
        if (fromAny->to != Top().StateIndex() || (triggered && !state.loops)) {
            return Switch({fromAny->to, fromAny->seconds}, notices);
        }
    }
    const auto own = std::ranges::find_if(state.transitions, isDue);
    if (own == state.transitions.end()) return;
    parameters.UseTriggers(*own);
    Switch({own->to, own->seconds}, notices);
}

bool LayerPlayer::IsDue(const Transition& transition, const Parameters& parameters) const {
    if (!transition.exitTime && !transition.conditions.empty()) return parameters.Satisfy(transition);
    return Top().Time() >= transition.exitTime.value_or(1) && parameters.Satisfy(transition);
}

void LayerPlayer::Switch(const Request& request, Notices& notices) {
    if (entered) Note(Notice::Kind::Exit, notices);
    // One that never showed leaves nothing to fade from. So the stack cannot grow while time stands still.
    if (Top().Cover() == 0) stack.pop_back();
    stack.emplace_back(controller, request.state, request.startAt.value_or(0), request.fadeSeconds);
    DropCovered();
    EnterTop(notices);
}

void LayerPlayer::EnterTop(Notices& notices) {
    entered = true;
    Note(Notice::Kind::Enter, notices);
}

void LayerPlayer::Note(Notice::Kind kind, Notices& notices) const {
    if (Top().Played().callBacks.empty()) return;
    notices.push_back({kind, Top().StateIndex(), static_cast<float>(Top().Time())});
}

void LayerPlayer::DropCovered() {
    auto lowestSeen = stack.end() - 1;
    while (lowestSeen->Cover() < 1) --lowestSeen;
    stack.erase(stack.begin(), lowestSeen);
}

}  // namespace animation
