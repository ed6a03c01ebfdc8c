#include "content/clips/animals/animal_controller.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "character/animals/leap_holds_input.h"

namespace controllers {

namespace {

bool Raises(const Clip& clip, std::string_view event) {
    return std::ranges::any_of(clip.Events(), [&](const Clip::TimedEvent& e) { return e.name == event; });
}

float FirstRaise(const Clip& clip, std::string_view event, float otherwise) {
    for (const Clip::TimedEvent& e : clip.Events())
        if (e.name == event) return e.time;
    return otherwise;
}

// A copy that also raises `event` at `times`, unless its maker put that event in already.
ClipPtr Raising(const ClipPtr& clip, std::string_view event, std::initializer_list<float> times) {
    if (!clip || Raises(*clip, event)) return clip;
    auto copy = std::make_shared<Clip>(*clip);
    for (float time : times) copy->Raise(time, std::string(event));
    return copy;
}

// A stride of four paws, or a serpent's two pushes: a step is heard twice a lap.
ClipPtr Footfalls(const ClipPtr& clip) { return Raising(clip, FootfallEvent, {.2f, .7f}); }

// The fire comes at the blow, and the collider goes as the beast stands again.
ClipPtr Attack(const ClipPtr& clip) {
    if (!clip) return clip;
    const float blow = FirstRaise(*clip, SmashNowEvent, .45f);
    return Raising(Raising(Raising(clip, SmashNowEvent, {blow}), FireEvent, {blow}), LandedEvent, {.97f});
}

ClipPtr Landing(const ClipPtr& clip) { return Raising(clip, LandedEvent, {.9f}); }

AnimatorControllerPtr Build(const AnimalClips& clips, const char* jumpState) {
    const auto hold = [] { return std::make_unique<LeapHoldsInput>(); };
    return ControllerBuilder()
        .Float(AnimalPace)
        .Trigger("Action")
        .Trigger("Death")
        .State("Movement", Blend1D(AnimalPace, {{0, clips.idle}, {1, Footfalls(clips.move)}}))
        .State("RunFast", Footfalls(clips.runFast))
        .To("Movement")
        .IfBelow(AnimalPace, .5f)
        .Over(.25f)
        .State(jumpState, Landing(clips.jump))
        .Attach(hold)
        .To("Movement")
        .Over(.2f)
        .State("JumpBothLegs", Landing(clips.jumpBothLegs))
        .Attach(hold)
        .To("Movement")
        .Over(.2f)
        .State("Action", Attack(clips.action))
        .EnteredBy("Action")
        .Over(.1f)
        .To("Movement")
        .Over(.2f)
        .State("Death", clips.death)
        .EnteredBy("Death")
        .Uninterruptible()
        .Build();
}

}  // namespace

AnimatorControllerPtr AnimalMotor(const AnimalClips& clips, const char* jumpState) {
    // Keyed by the clips that it plays, which it keeps, so that each beast's is built once however many rigs
    // and runs it has.
    using Key = std::tuple<ClipPtr, ClipPtr, ClipPtr, ClipPtr, ClipPtr, ClipPtr, ClipPtr, std::string>;
    static std::map<Key, AnimatorControllerPtr> built;
    const Key key{clips.idle, clips.move,         clips.runFast, clips.action,
                  clips.jump, clips.jumpBothLegs, clips.death,   jumpState};
    AnimatorControllerPtr& controller = built[key];
    if (!controller) controller = Build(clips, jumpState);
    return controller;
}

}  // namespace controllers
