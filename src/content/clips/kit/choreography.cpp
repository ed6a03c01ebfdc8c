/*
 * Writes keyed postures into a clip's tracks in two stages. Turns and shifts become ordinary
 * tracks first; then, for each foot that some key places, the body is sampled across the clip and
 * the leg is solved to reach the foot's spot on the ground. The second stage reads what the first
 * wrote, so the two can't be swapped.
 */
#include "content/clips/kit/choreography.h"

#include <set>

namespace {

using Channel = std::map<std::string, Vec3> Posture::*;
using KeysByBone = std::map<std::string, ClipKeys<Vec3>>;

// Legs are solved this often in a clip, which holds a running foot to within a few millimetres.
constexpr int LegSamples = 48;

// The first pass finds every bone that some key names, the second gives each of them a value at
// every key. Where a key leaves a bone out, operator[] on the copied posture supplies zero.
KeysByBone Gather(const ClipKeys<Posture>& keys, Channel channel) {
    KeysByBone gathered;
    for (const auto& key : keys) {
        for (const auto& [bone, value] : key.value.*channel) gathered[bone];
    }
    for (auto [time, posture] : keys) {
        for (auto& [bone, boneKeys] : gathered) boneKeys.push_back({time, (posture.*channel)[bone]});
    }
    return gathered;
}

Posture PostureAt(const Clip& clip, float time) {
    Posture posture;
    for (const auto& [bone, property, track] : clip.Tracks()) {
        if (property == Clip::Property::Rotation) posture.turns[bone] = track(time);
        if (property == Clip::Property::Position) posture.shifts[bone] = track(time);
    }
    return posture;
}

// One foot's way over the ground. A loop is laid out for three laps and read in the middle one, since the
// ground does not come round again as the clip does.
class FootPath {
public:
    FootPath(const Clip& clip, const ClipKeys<Posture>& keys, const std::string& foot) : clip(clip) {
        // The lap before the middle one also supplies the ground spot when a loop's first key has
        // an empty offset.
        for (int lap = 0; lap < Laps(); ++lap) {
            for (const auto& [time, posture] : keys) {
                if (posture.footholds.contains(foot)) Add(lap + time, posture.footholds.at(foot));
            }
        }
    }

    // The spot on the ground less the root's travel. With an even travel of 1.5 a lap, a foot set
    // down .3 ahead at the start of the middle lap stands at 1.8; at .25 the root is at 1.875, so
    // the offset is -.075.
    Vec3 OffsetAt(float time) const { return Read(spots, time) - Travelled(Laps() / 2 + time); }
    Vec3 TurnAt(float time) const { return Read(turns, time); }

private:
    int Laps() const { return clip.Loops() ? 3 : 1; }
    Vec3 Travelled(float laps) const { return clip.StrideBetween(0, laps).travel; }

    void Add(float laps, const Posture::Foothold& hold) {
        // A loop's last key and the next lap's first fall at the same moment: the first one stands.
        if (!spots.empty() && laps / Laps() <= spots.back().time) return;
        Vec3 spot = hold.offset.value_or(Vec3(0)) + Travelled(laps), turn = hold.turn;
        // A foot that stays put inherits its spot and heading alone. Pitch and roll still come
        // from this key, so a heel can lift over a planted toe.
        if (!hold.offset && !spots.empty()) {
            spot = spots.back().value;
            turn.y = turns.back().value.y;
        }
        spots.push_back({laps / Laps(), spot});
        turns.push_back({laps / Laps(), turn});
    }

    Vec3 Read(const ClipKeys<Vec3>& keys, float time) const {
        return Track(keys, Interpolation::Smooth, false)((Laps() / 2 + time) / Laps());
    }

    const Clip& clip;
    ClipKeys<Vec3> spots;
    ClipKeys<Vec3> turns;
};

void BendLeg(Clip& clip, const Anatomy& anatomy, const ClipKeys<Posture>& keys, const std::string& foot) {
    const FootPath path(clip, keys, foot);
    KeysByBone leg;
    for (int sample = 0; sample <= LegSamples; ++sample) {
        const float time = static_cast<float>(sample) / LegSamples;
        Posture body = PostureAt(clip, time);
        const Posture solved = SolveLeg(anatomy, body, foot, path.OffsetAt(time), path.TurnAt(time));
        // The solver ignores the leg's authored turns, so they are added here. The sums are
        // written to the clip after the loop; written sooner, they would be read back as authored
        // turns by later samples.
        for (const auto& [bone, turn] : solved.turns) leg[bone].push_back({time, turn + body.turns[bone]});
    }
    for (const auto& [bone, turns] : leg) clip.Rotate(bone, turns, Interpolation::Linear);
}

}  // namespace

Choreography& Choreography::Key(float time, Posture posture) {
    keys.push_back({time, std::move(posture)});
    return *this;
}

Choreography& Choreography::ThenMirrored() {
    // Iterates over a copy, since Key grows the list being read. A key at .25 comes back at .75,
    // so the first half's keys belong below .5.
    for (const auto& [time, posture] : ClipKeys<Posture>(keys)) Key(time + .5f, posture.Mirrored());
    for (const auto& event : std::vector(clip.Events()))
        clip.Raise(event.time + .5f, event.name, event.argument);
    return *this;
}

ClipPtr Choreography::Finish() const {
    Clip finished = clip;
    for (const auto& [bone, turns] : Gather(keys, &Posture::turns)) finished.Rotate(bone, turns);
    for (const auto& [bone, shifts] : Gather(keys, &Posture::shifts)) finished.Move(bone, shifts);

    std::set<std::string> feet;
    for (const auto& key : keys) {
        for (const auto& [foot, hold] : key.value.footholds) feet.insert(foot);
    }
    for (const std::string& foot : feet) BendLeg(finished, anatomy, keys, foot);
    return std::make_shared<const Clip>(std::move(finished));
}
