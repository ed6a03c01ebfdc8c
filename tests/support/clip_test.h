// An empty scene with one actor that plays a clip, for tests of how a clip moves a body: whether its feet
// keep to the ground, how far it goes, where a bone is at an event.
//
//     Play(models::AttackDog(), clips::DogTrot());
//     const Footing footing = Follow(3 * clip->Seconds(), .006f, [&] { return std::array{Pad(...), ...}; });
//     EXPECT_LT(footing.longestSlide, .035f);
#pragma once

#include <algorithm>
#include <map>

#include "platform/animation/animator.h"
#include "platform/animation/controller_builder.h"
#include "platform/render/model.h"
#include "support/platform_test.h"

// How the points of a body that stand on the ground met it.
struct Footing {
    // The farthest any point went below the ground.
    float deepest = 0;
    // The farthest one point moved along the ground while it stayed down.
    float longestSlide = 0;
    // The share of the frames in which at least one point was down.
    float groundedShare = 0;
    // The share of the points down, over all the frames.
    float touchingShare = 0;
};

class ClipTest : public PlatformTest {
protected:
    // A new actor in `model`, playing `clip` whether or not a camera sees it, with nobody to answer its
    // events.
    Animator& Play(const ModelData& model, const ClipPtr& clip) {
        actor = AddObject("Actor");
        actor->Add<Model>(model);
        auto& animator = actor->Add<Animator>(Playing(clip));
        animator.AlwaysPose = true;
        animator.IgnoreUnboundEvents();
        return animator;
    }

    // Plays on for `seconds`, reading after each frame where the points that `contacts` returns stand (the
    // same points in the same order each time). A point is down within `touching` of the ground.
    template <class Contacts>
    Footing Follow(float seconds, float touching, Contacts&& contacts) {
        Footing footing;
        std::map<size_t, Vec3> touchedAt;
        const int frames = seconds * FramesPerSecond;
        for (int frame = 0; frame < frames; ++frame) {
            Step();
            size_t points = 0, down = 0;
            for (const Vec3& point : contacts()) {
                const size_t index = points++;
                footing.deepest = std::max(footing.deepest, -point.y);
                if (point.y > touching) {
                    touchedAt.erase(index);
                    continue;
                }
                const Vec3 first = touchedAt.try_emplace(index, point).first->second;
                footing.longestSlide = std::max(footing.longestSlide, Length(Flat(point - first)));
                ++down;
            }
            if (down > 0) footing.groundedShare += 1.f / frames;
            if (points > 0) footing.touchingShare += float(down) / points / frames;
        }
        return footing;
    }

    Ref<Object> actor;
};
