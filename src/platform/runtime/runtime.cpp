/*
 * Builds up the systems for one run, drives them through each frame in a fixed order, and takes
 * them down at the end. A frame delivers outside answers and any due scene first, then reads
 * input, advances game time, runs the physics steps and the updates, and finishes with what
 * follows the scene and the drawing. Objects doomed along the way are destroyed only near the end
 * of the frame.
 */
#include "platform/runtime/runtime.h"

#include "platform/animation/animator.h"
#include "platform/base/time.h"
#include "platform/input/input.h"
#include "platform/input/on_screen/hotkey.h"
#include "platform/input/on_screen/on_screen_control.h"
#include "platform/math/random.h"
#include "platform/navigation/crowd/crowd.h"
#include "platform/physics/physics_step.h"
#include "platform/render/effects/particle_system.h"
#include "platform/render/effects/trail_renderer.h"
#include "platform/render/screen.h"
#include "platform/scene/find.h"
#include "platform/scene/life_cycle.h"
#include "platform/scene/object_tree.h"
#include "platform/scene/routine_runner.h"
#include "platform/scene/step_smoothing.h"
#include "platform/sequence/camera_rig.h"
#include "platform/sequence/timeline/timeline_director.h"
#include "platform/sequence/tween_runner.h"
#include "platform/services/adverts/adverts.h"
#include "platform/services/review/review_store.h"
#include "platform/storage/settings.h"
#include "platform/ui/widgets.h"

namespace {

void ReadInput() {
    // Asked first, so that the press that closes an advert is the advert's too.
    const bool underAdvert = Time::IsHeld();
    input_queue::BeginFrame();
    widget_system::BeginFrame();
    hotkeys::RouteKeys();
    if (underAdvert) input_queue::SwallowPresses();
    control_registry::PublishFrame();
}

// A frame may hold no physics step or several, as the frame clock decides. Pending components
// start before the first step and again after each one, so that something enabled in one step has
// had its `OnStart` before the next.
void RunPhysicsSteps() {
    LifeCycle& components = LifeCycle::Get();
    components.StartPending();
    while (frame_clock::BeginPhysicsStep()) {
        StepSmoothing::BeforeStep();
        control_registry::BeginPhysicsStep();
        components.RunPhysicsSteps();
        physics::Step();
        routine_runner::ResumeAfterPhysicsStep();
        StepSmoothing::AfterStep();
        frame_clock::EndPhysicsStep();
        components.StartPending();
    }
}

void RunFrameSteps() {
    LifeCycle::Get().RunUpdates();
    timed_calls::RunDue();
    routine_runner::ResumeTimed();
    crowd::Advance();

    Animator::StepAll();

    tween_runner::Advance();
    TimelineDirector::AdvanceAll();

    // Starts what the updates, routines and tweens above have enabled, before the late updates
    // run.
    LifeCycle::Get().StartPending();
}

// Whatever follows the finished scene: cameras, effects and sound.
void RunLateSteps() {
    LifeCycle::Get().RunLateUpdates();
    CameraRig::TakeOverAll();

    ParticleSystem::AdvanceAll();
    TrailRenderer::AdvanceAll();
    audio_system::Update();
}

// Reaches created components on active objects, disabled ones included. The list is gathered
// before the first call, and each call is guarded by itself.
template <class... Params, class... Args>
void Broadcast(void (Component::*callBack)(Params...), Args... args) {
    for (const Ref<Component>& component : FindAllComponents<Component>()) {
        if (component->IsCreated()) Guarded(component.Ptr(), [&] { (*component.*callBack)(args...); });
    }
}

}  // namespace

Runtime::Runtime(RuntimeConfig config) {
    Random::Source() = RandomSource(config.seed);
    Screen::SetSize(config.screenSize);
    device_state::Set(config.device, config.dataFolder);
    settings_store::Open(config.dataFolder);
    audio_system::Open(config.audio);
    web_state::Set(std::move(config.web));
    resource_store::SetList(std::move(config.resources));
    scene_loader::SetList(std::move(config.scenes), std::move(config.prelude));
    advert_system::Open(config.adverts);
    // Comes last, since the scene list must be in place before a scene is asked for by name.
    if (!config.firstScene.empty()) Scenes::Load(config.firstScene);
}

Runtime::~Runtime() {
    // The quit call-backs run while the scene still stands. Saving comes after both them and the
    // end of the tree, so that settings written in either are kept.
    Broadcast(&Component::OnApplicationQuit);
    ObjectTree::Get().EndRun();
    settings_store::SaveNow();
    per_run::EndAll();
}

void Runtime::RunFrame(double realSeconds, const std::function<void()>& draw) {
    frame_clock::BeginFrame(realSeconds);
    downloads::Deliver();
    advert_system::DeliverAnswers();
    review_system::DeliverAnswers();
    scene_loader::TakeOverIfDue();
    ReadInput();
    // Pairs with `TakeOverAll` in the late steps: the hand-back comes before any of this frame's
    // game code runs.
    CameraRig::HandBackAll();
    frame_clock::AdvanceGameTime();
    RunPhysicsSteps();
    RunFrameSteps();
    physics::PlaceShapes();
    {
        // Lives to the end of this block, so the late steps and the drawing share the smoothed
        // placing, and the end-of-frame routines run after it is gone.
        const StepSmoothing::Shown smoothed;
        RunLateSteps();
        if (draw) draw();
    }
    routine_runner::ResumeAtEndOfFrame();
    ObjectTree::Get().DestroyDoomed();
    settings_store::SaveFrame();
}

void Runtime::Redraw(const std::function<void()>& draw) {
    const StepSmoothing::Shown smoothed;
    draw();
}

void Runtime::SetPaused(bool paused) {
    audio_system::SetMinimised(paused);
    Broadcast(&Component::OnApplicationPause, paused);
    // After the broadcast, so that settings written by `OnApplicationPause` are saved too. This
    // happens on coming back as well as on pausing.
    settings_store::SaveNow();
}
