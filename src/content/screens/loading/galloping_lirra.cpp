#include "content/screens/loading/galloping_lirra.h"

#include "content/clips/animals/lirra_clips.h"
#include "content/models/creatures/lirra.h"
#include "frontend/menu/lirra_run_sprite_animation.h"
#include "platform/render/model.h"
#include "platform/render/portrait.h"
#include "platform/ui/image.h"

using namespace theme;

namespace {

constexpr Vec2 Size{150, 150};
constexpr float PixelsPerUnit = 1.5f;
// One stride in this many pictures; the flip-book shows five a second.
constexpr int Frames = 6;
// The same box for every picture, so that the body does not jump as its legs reach out.
const Bounds Frame = Bounds::Around({0, .75f, 0}, {.8f, 1.6f, 1.9f});

// The clip's keys at `time`, on top of the model's rest, as the animator would set them.
void PoseAt(Object& subject, const Clip& clip, float time) {
    for (const Clip::PropertyTrack& each : clip.Tracks()) {
        const Ref<Object> bone = each.target.empty() ? Ref<Object>(subject) : subject.Find(each.target);
        if (!bone) continue;
        const Vec3 value = each.track(time);
        if (each.property == Clip::Property::Rotation)
            bone->SetLocalRotation(bone->LocalRotation() * Euler(value));
        if (each.property == Clip::Property::Position) bone->SetLocalPosition(bone->LocalPosition() + value);
    }
}

Template Galloping(ClipPtr gallop, float time) {
    return [gallop = std::move(gallop), time](Object& subject) {
        subject.Add<Model>(models::Lirra());
        PoseAt(subject, *gallop, time);
    };
}

}  // namespace

void AddGallopingLirra(Object& parent, const Place& place) {
    Object& runner = AddPlaced(parent, "Lirra", place, Size);
    auto& book = runner.Add<LirraRunSpriteAnimation>();
    book.image = runner.Add<Image>();
    const ClipPtr gallop = creatures::LirraClips().runFast;
    const PortraitOptions options{
        .size = IVec2(Size * PixelsPerUnit), .yaw = 90, .elevation = 6, .part = Frame};
    for (int i = 0; i < Frames; ++i) {
        book.AnimationSprits.emplace_back(
            AddPortrait(runner, Galloping(gallop, static_cast<float>(i) / Frames), options));
    }
    book.image->SetSprite(book.AnimationSprits.front());
}
