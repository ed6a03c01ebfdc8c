// A bare puppet for the animation tests: hips with a chest, a head, a right arm and a left leg.
#pragma once

#include "platform/animation/animator.h"
#include "platform/animation/controller_builder.h"
#include "support/platform_test.h"
#include "support/probe.h"

// Writes a state's enters and exits into a diary, and does whatever a test asks of it there.
class Witness : public StateCallBack {
public:
    using Action = std::function<void(Animator&)>;

    explicit Witness(Diary* diary, Action onEnter = {}) : diary(diary), onEnter(std::move(onEnter)) {}

    void OnStateEnter(Animator& animator, const StateInfo& state) override {
        diary->push_back("enter " + std::string(state.name));
        if (onEnter) onEnter(animator);
    }
    void OnStateExit(Animator&, const StateInfo& state) override {
        diary->push_back("exit " + std::string(state.name));
    }

private:
    Diary* diary;
    Action onEnter;
};

class AnimatorFixture : public PlatformTest {
protected:
    // States write into the diary as they end.
    ~AnimatorFixture() override { runtime.reset(); }

    // The bones come after the animator, as a builder is free to have them.
    static Animator& AddPuppet(AnimatorControllerPtr controller) {
        Object& puppet = AddObject("Puppet");
        Animator& animator = puppet.Add<Animator>(std::move(controller));
        Object& hips = Joint(puppet, "Hips", {0, 1, 0});
        Object& chest = Joint(hips, "Chest", {0, 0.3f, 0});
        Joint(chest, "Head", {0, 0.3f, 0});
        const Vec3 limb(0, -0.4f, 0);
        Joint(Joint(Joint(chest, "RightUpperArm", {0.2f, 0.2f, 0}), "RightLowerArm", limb), "RightHand",
              limb);
        Joint(Joint(Joint(hips, "LeftUpperLeg", {-0.1f, 0, 0}), "LeftLowerLeg", limb), "LeftFoot", limb);
        return animator;
    }

    // A clip that holds one bone at a pitch.
    static Clip Holding(const char* bone, float pitch) {
        return Clip::Loop(1).Rotate(bone, {{0, {pitch, 0, 0}}});
    }
    static float Pitch(Animator& animator, const char* bone) {
        return DeltaAngle(0, animator.Bone(bone)->LocalEuler().x);
    }

    void Record(Animator& animator, std::initializer_list<const char*> events) {
        for (const char* event : events) {
            animator.On(event).Bind(animator, [this, event] { diary.push_back(event); });
        }
    }
    Diary Read() { return std::exchange(diary, {}); }

    Diary diary;

private:
    static Object& Joint(Object& parent, const char* name, Vec3 offset) {
        return parent.AddChild(name).SetLocalPosition(offset);
    }
};
