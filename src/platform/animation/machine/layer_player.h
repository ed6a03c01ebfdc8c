// The state machine of one layer of one animator.
//
// It keeps a stack of playbacks. The top one is the state that the layer is in, and each fades in over all
// those below it, which go on playing until they are covered. So a fade can be interrupted at any moment, any
// number of times, without a jump in the pose or the pace.
#pragma once

#include "platform/animation/machine/playback.h"

namespace animation {

class LayerPlayer {
public:
    // A call of `Play` or `CrossFade`.
    struct Request {
        size_t state;
        float fadeSeconds;
        std::optional<float> startAt;
    };

    LayerPlayer(const AnimatorController& controller, const StateLayer& layer);

    // Back to before its first step.
    void Reset();
    void Ask(const Request& request);
    // Follows the requests or else a transition, and then lets time pass.
    void Advance(float seconds, Parameters& parameters, Notices& notices);

    // Oldest first; never empty.
    const std::vector<Playback>& Stack() const { return stack; }
    const Playback& Top() const { return stack.back(); }
    // The root motion of the last `Advance`.
    Clip::Stride Stride() const;

    float weight;

private:
    bool FollowRequests(Notices& notices);
    void FollowTransition(Parameters& parameters, Notices& notices);
    bool IsDue(const Transition& transition, const Parameters& parameters) const;
    void Switch(const Request& request, Notices& notices);
    void EnterTop(Notices& notices);
    void Note(Notice::Kind kind, Notices& notices) const;
    void DropCovered();

    const AnimatorController& controller;
    const StateLayer& layer;
    std::vector<Playback> stack;
    std::vector<Request> requests;
    bool entered = false;
};

}  // namespace animation
