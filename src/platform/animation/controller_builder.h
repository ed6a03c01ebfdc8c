// Writes a controller: the parameters, states and transitions that any number of animators share. For
// content, which builds each one once and keeps it in a static.
//
//     ControllerBuilder()
//         .Float("moveAmount").Bool("isGrounded").Bool("isAiming")
//         .State("Move", Blend1D("moveAmount", {{0, Idle()}, {1, Run()}})).To("Fall").IfNot("isGrounded")
//         .State("Fall", Fall()).To("Move").If("isGrounded").Over(0.05f)
//         .State("Kick", Kick()).EnteredBy("Kick").Attach<KickWindow>(0.3f, 0.6f).To("Move")
//         .Layer("UpperBody", {"Chest"})
//         .State("Relaxed").To("Aim").If("isAiming")
//         .State("Aim", Aim()).To("Relaxed").IfNot("isAiming")
//         .Build();
//
// Each call adds to the layer, state or transition that was begun last. Names may be used before they are
// declared. A mistake is a logged error, and what cannot work is left out.
#pragma once

#include <concepts>
#include <functional>
#include <memory>

#include "platform/animation/machine/controller.h"
#include "platform/animation/motion.h"

using AnimatorControllerPtr = std::shared_ptr<const AnimatorController>;

class ControllerBuilder {
public:
    static constexpr float UsualFade = 0.15f;

    ControllerBuilder();

    // Parameters. Declare all that the rules set, also those that no transition reads.

    ControllerBuilder& Float(NameId name, float initial = 0);
    ControllerBuilder& Int(NameId name, int initial = 0);
    ControllerBuilder& Bool(NameId name, bool initial = false);
    // Stays set until a transition uses it up.
    ControllerBuilder& Trigger(NameId name);

    // Begins a layer that plays over those before it, on the bones in `mask` and all below them; on
    // everything if that is empty. Only the base layer, which is begun already, has root motion.
    ControllerBuilder& Layer(NameId name, std::vector<std::string> mask, float weight = 1);

    // States. A layer starts in its first. Names are unique in the whole controller.

    // Without a motion it shows the layers below, or the rest pose, and counts as a second long.
    ControllerBuilder& State(NameId name, const Motion& motion = {});
    ControllerBuilder& Speed(float factor);
    // Its speed is also multiplied by this float. Below zero it plays backwards.
    ControllerBuilder& SpeedFrom(NameId parameter);
    // Transitions from any state do not leave it: a death, say.
    ControllerBuilder& Uninterruptible();

    // Each animator makes its own `T(args...)`.
    template <std::derived_from<StateCallBack> T, class... Args>
    ControllerBuilder& Attach(Args... args) {
        return Attach([=] { return std::make_unique<T>(args...); });
    }
    ControllerBuilder& Attach(std::function<std::unique_ptr<StateCallBack>()> factory);

    // Transitions. A layer takes one a frame at most, also in the middle of a fade: the first written whose
    // conditions all hold, those from any state first.

    // With no condition and no `After`, it is taken when the clip ends.
    ControllerBuilder& To(NameId state);
    // When the layer is in that state already it stays, and later transitions from any state are not tried.
    // Only a trigger starts the state again, and only if it does not loop.
    ControllerBuilder& FromAnyTo(NameId state);
    // Declares the trigger, and begins a transition on it from any state to this one.
    ControllerBuilder& EnteredBy(NameId trigger);

    // A bool or a trigger.
    ControllerBuilder& If(NameId parameter);
    ControllerBuilder& IfNot(NameId parameter);
    // A float or an int.
    ControllerBuilder& IfAbove(NameId parameter, float value);
    ControllerBuilder& IfBelow(NameId parameter, float value);
    // An int.
    ControllerBuilder& IfEqual(NameId parameter, int value);
    ControllerBuilder& IfUnequal(NameId parameter, int value);
    // The exit time: no sooner than this normalised time of the state that it leaves.
    ControllerBuilder& After(float normalizedTime);
    // The length of the cross-fade, in place of `UsualFade`.
    ControllerBuilder& Over(float seconds);

    AnimatorControllerPtr Build() const;

private:
    ControllerBuilder& Declare(NameId name, animation::ParameterType type, float initial);
    ControllerBuilder& Require(NameId parameter, animation::Test test, float value = 0);
    size_t ParameterIndex(NameId name);
    size_t StateIndex(NameId name);
    animation::PlacedClip Place(const BlendPoint<Vec2>& point);
    animation::State& LastState();
    animation::Transition& LastTransition();

    AnimatorController controller;
    std::optional<size_t> lastState;
    bool lastIsFromAny = false;
};

// A controller of one state, for what only ever plays one clip: a blinking bar, a turning sign.
AnimatorControllerPtr Playing(const Motion& motion);
