// The keyed moves of one object in a timeline. Content writes the keys; the rest is for `Timeline` only.
#pragma once

#include <optional>
#include <vector>

#include "platform/base/ref.h"
#include "platform/sequence/ease.h"
#include "platform/sequence/timeline/timeline_track.h"

class Object;

// Places are in the space of the object's parent, so a cut scene can be put anywhere. A key's `ease` shapes
// the way to it from the key before.
struct MoveKey {
    float time;
    Vec3 position;
    Vec3 euler;  // not wrapped: from 0 to 720 is two whole turns
    Ease ease = Ease::Linear;
};

struct ShotKey {
    float time;
    Vec3 eye;
    Vec3 target;
    Ease ease = Ease::InOut;
};

class MotionTrack : public TimelineTrack {
public:
    explicit MotionTrack(Object& object);

    // At least one key, in order of time.
    void AddRun(std::vector<MoveKey> keys);
    void AddRun(std::vector<ShotKey> keys);

    void Evaluate(float time) override;
    void Release() override { written.reset(); }

private:
    struct Run {
        float from;
        float to;
        std::function<Pose(float)> poseAt;
    };

    void Insert(Run run);

    Ref<Object> object;
    std::vector<Run> runs;         // by their start
    std::optional<float> written;  // the time of the pose that was written last
    size_t writtenRun = 0;
};
