// The inside of an `Animator`, kept out of the header that the rules include.
#pragma once

#include "platform/animation/animator.h"
#include "platform/animation/machine/audience.h"
#include "platform/animation/machine/layer_player.h"
#include "platform/animation/posing/ik_solver.h"
#include "platform/animation/posing/pose_schedule.h"
#include "platform/animation/posing/rig.h"
#include "platform/animation/posing/root_mover.h"

struct Animator::Workings {
    Workings(Animator& owner, std::shared_ptr<const AnimatorController> played);

    // These log an error when they find nothing.
    std::optional<size_t> FindParameter(NameId name, animation::ParameterType type) const;
    std::optional<size_t> FindState(NameId name) const;
    void ReportUnknown(std::string_view kind, NameId name) const;

    void Set(NameId name, animation::ParameterType type, float value, float dampSeconds = 0);
    float Get(NameId name, animation::ParameterType type) const;
    void Ask(NameId state, float fadeSeconds, std::optional<float> startAt);
    StateInfo InfoOf(const animation::Playback& playback) const;

    Animator& owner;
    std::shared_ptr<const AnimatorController> controller;
    animation::Parameters parameters;
    std::vector<animation::LayerPlayer> layers;
    animation::Notices notices;
    animation::Audience audience;
    animation::BoneFinder finder;
    animation::Rig rig;
    animation::IkSolver ik;
    animation::RootMover rootMover;
    animation::PoseSchedule schedule;

    // Handed out for a name that is not known.
    Event<const EventArgument&> noEvent;
    Event<float> noValue;

    bool bound = false;
    // Cleared by a rewind, which thereby also ends the step that it happens in.
    bool underWay = false;
};
