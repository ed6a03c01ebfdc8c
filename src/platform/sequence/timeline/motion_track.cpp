#include "platform/sequence/timeline/motion_track.h"

#include "platform/scene/object.h"

namespace {

// The keys on either side of a time, and how far along the way between them it is.
template <class Key>
struct Between {
    Between(const std::vector<Key>& keys, float time) {
        const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
        from = next == keys.begin() ? *next : *std::prev(next);
        to = next == keys.end() ? from : *next;
        factor = Eased(to.ease, InverseLerp(from.time, to.time, time));
    }

    Vec3 Value(Vec3 Key::*field) const { return Mix(from.*field, to.*field, factor); }

    Key from;
    Key to;
    float factor;
};

}  // namespace

MotionTrack::MotionTrack(Object& object) : object(object) {}

void MotionTrack::AddRun(std::vector<MoveKey> keys) {
    Insert({keys.front().time, keys.back().time, [keys](float time) {
                const Between now(keys, time);
                return Pose{now.Value(&MoveKey::position), Euler(now.Value(&MoveKey::euler))};
            }});
}

void MotionTrack::AddRun(std::vector<ShotKey> keys) {
    Insert({keys.front().time, keys.back().time, [keys](float time) {
                const Between now(keys, time);
                const Vec3 eye = now.Value(&ShotKey::eye);
                return Pose{eye, LookRotation(now.Value(&ShotKey::target) - eye)};
            }});
}

void MotionTrack::Insert(Run run) {
    const auto place = std::ranges::upper_bound(runs, run.from, {}, &Run::from);
    runs.insert(place, std::move(run));
}

// A resting pose is written only once, so that between runs the object is free for an animator to move.
void MotionTrack::Evaluate(float time) {
    size_t run = 0;
    while (run + 1 < runs.size() && runs[run + 1].from <= time) ++run;
    time = Clamp(time, runs[run].from, runs[run].to);
    if (!object || (written == time && writtenRun == run)) return;
    written = time;
    writtenRun = run;
    object->SetLocalPose(runs[run].poseAt(time));
}
