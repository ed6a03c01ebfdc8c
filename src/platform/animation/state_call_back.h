// The base of rules that live on a state of a controller (`ControllerBuilder::Attach`). Each attachment is
// its own instance on each animator, and lasts as long as that does.
//
// A layer is in one state at a time. When a transition *begins*, the old state exits and then the new one
// enters; the old one's clip merely fades out. Every enter gets its exit, at the latest when the object is
// hidden or destroyed. A call-back may do anything, also to its own animator.
#pragma once

#include <string_view>

class Animator;

struct StateInfo {
    std::string_view name;
    // 0 at its start and 1 at the end of its clip. It goes on rising, whether the clip loops or not.
    float normalizedTime = 0;
};

class StateCallBack {
public:
    virtual ~StateCallBack() = default;

    virtual void OnStateEnter(Animator&, const StateInfo&) {}
    // Each frame from the one in which it entered, after the clip's events.
    virtual void OnStateUpdate(Animator&, const StateInfo&) {}
    // After each update, with the frame's root motion known. Unlike `OnAnimatorMove` it takes nothing over.
    virtual void OnStateMove(Animator&, const StateInfo&) {}
    virtual void OnStateExit(Animator&, const StateInfo&) {}
};
