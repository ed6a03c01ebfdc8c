// The robot's animator controller, which its abilities steer by the names of their parameters, states and
// triggers. The clips raise "RunSound" at each footstep and "Play_JumbSound" at the push of a jump; bind
// both to the hub.
//
//     auto& animator = rig.Add<Animator>(controllers::Robot({
//         .customAction = [] { return std::make_unique<Zorvik::CustomActionCallBack>(); },
//     }));
//     animator.On("RunSound").Bind(hub, &Zorvik::RobotController::RunSound);
//
// States that the rules cross-fade to: "rope_drag", "rope_Flying" (which goes on to one of three flights
// by "ropeRandomAnimations") and "JumpFromWall".
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/animation/controller_builder.h"

namespace controllers {

// Makes one call-back for each animator.
using CallBackMaker = std::function<std::unique_ptr<StateCallBack>()>;

// Call-backs of the rules, each on its states; one left empty is not attached.
struct RobotCallBacks {
    // On the climbs over the top edge, which must not be cut short.
    CallBackMaker customAction;
    // On the landing after a glide.
    CallBackMaker glidingCompleted;
    // On entering the rope flight, where it picks the next of its three ways.
    CallBackMaker flyingRopeAnimation;
    // The fighting rules' call-backs, by the name of the state that carries them (`robot_moves.h`); a
    // state may carry several.
    std::multimap<std::string, CallBackMaker> onState;
};

AnimatorControllerPtr Robot(const RobotCallBacks& callBacks = {});

}  // namespace controllers
