// A city manager on flat ground with a navigation mesh, a stand-in hero as the active form's model, and
// small enemies made of a body, a capsule and a range sphere.
#pragma once

#include <functional>

#include "character/forms/transformation_animation_manager.h"
#include "core/tags.h"
#include "gameplay/manager/city_fixture.h"
#include "platform/navigation/nav_agent.h"
#include "platform/navigation/nav_mesh.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"

class EnemyTest : public CityTest {
protected:
    // The hero's middle stands this high, so that shots aimed at it meet its capsule.
    static constexpr float HeroHeight = 1;

    EnemyTest() {
        Begin();
        KeepKillCoins();
        AddObject("Ground").Add<NavMesh>().AddBox({{-150, -1, -150}, {150, 0, 150}});
        hero = AddObject("Hero", [](Object& hero) {
            hero.SetTag(tags::Player).SetPosition({0, HeroHeight, 0});
            hero.Add<Rigidbody>().MakeKinematic();
            hero.Add<CapsuleCollider>(0.4f, 1.8f);
        });
        AddObject("Forms").Add<TransformationAnimationManager>().PlayerData[0].PlayerModel = hero;
        Step();
    }

    int Hurt() const { return FullHealth - Manager().Health; }

    // An enemy standing at `at`, with a range sphere of `range` and its gun in its middle. `build` adds its
    // rules, which find these parts when they are created.
    static Object& AddEnemy(Vec3 at, float range, bool agent, std::function<void(Object&)> build) {
        return AddObject("Enemy", [=](Object& enemy) {
            enemy.SetPosition(at);
            enemy.Add<Rigidbody>().MakeKinematic();
            enemy.Add<CapsuleCollider>(0.4f, 1.8f);
            if (agent) enemy.Add<NavAgent>().BaseOffset = HeroHeight;
            enemy.AddChild("Range").Add<SphereCollider>(range).MakeTrigger(layers::Zone);
            enemy.AddChild("Gun");
            build(enemy);
        });
    }

    static Ref<Object> Gun(const Object& enemy) { return enemy.Find("Gun"); }
    static Ref<Object> Range(const Object& enemy) { return enemy.Find("Range"); }

    // Frames until `done`, at most `limit`.
    int FramesUntil(const std::function<bool()>& done, int limit = 400) {
        int frames = 0;
        while (!done() && frames < limit) {
            Step();
            ++frames;
        }
        return frames;
    }

    Ref<Object> hero;
};
