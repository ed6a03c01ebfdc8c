/*
 * Builds the serpent skeleton from a physique and tells where each vertebra rests. Spacing divides
 * the length behind the head into equal steps, Along turns a bone's place in its chain into a
 * signed distance, and Assemble sets the joints by both, so the skeleton and callers of Along
 * agree.
 */
#include "content/models/creatures/serpent.h"

#include <string_view>

#include "content/models/kit/built_once.h"
#include "content/models/kit/paired_bones.h"

namespace serpent {
namespace {

// The body bone holds two spans, one each side of the middle; every other vertebra one, and the neck one.
constexpr int Spans = 2 + bones::ForeCount + 1 + (bones::TailCount - 1) + 1;

Skeleton Assemble(const Physique& physique) {
    const float step = Spacing(physique), spine = physique.girth / 2;
    Skeleton skeleton;
    AddBone(skeleton, bones::Body, "", {0, spine, 0});
    const char* parent = bones::Body;
    for (const char* vertebra : bones::Fore) {
        AddBone(skeleton, vertebra, parent, {0, spine, Along(vertebra, physique)});
        parent = vertebra;
    }
    const float neck = Along(bones::Neck, physique), head = neck + step;
    AddBone(skeleton, bones::Neck, parent, {0, spine, neck});
    AddBone(skeleton, bones::Head, bones::Neck, {0, spine, head});
    AddBone(skeleton, bones::Jaw, bones::Head, {0, spine * .7f, head - .02f});
    AddBone(skeleton, bones::RightHood, bones::Neck, {spine * .6f, spine * 1.5f, neck + step * .3f});
    // Back to the body, or the tail would hang from the last fore vertebra and swing with the
    // neck.
    parent = bones::Body;
    for (const char* vertebra : bones::Tail) {
        AddBone(skeleton, vertebra, parent, {0, spine, Along(vertebra, physique)});
        parent = vertebra;
    }
    return skeleton;
}

}  // namespace

// By default (3.6 - .34) / 17, about .192 m. The length must exceed the head's, or the step is no
// longer positive and the chains collapse or change ends.
float Spacing(const Physique& physique) { return (physique.length - physique.headLength) / Spans; }

float Along(const char* bone, const Physique& physique) {
    const float step = Spacing(physique);
    // Compares the text, not the pointers, so an equal name from anywhere matches; null is not
    // allowed.
    const std::string_view name = bone;
    for (int index = 0; index < bones::ForeCount; ++index) {
        if (name == bones::Fore[index]) return step * (index + 1);
    }
    for (int index = 0; index < bones::TailCount; ++index) {
        if (name == bones::Tail[index]) return -step * (index + 1);
    }
    if (name == bones::Neck) return step * (bones::ForeCount + 1);
    if (name == bones::Head || name == bones::Jaw) return step * (bones::ForeCount + 2);
    // The body lands here, and so does any name not matched above, the hoods included.
    return 0;
}

SkeletonPtr Bones(const Physique& physique) {
    return BuiltOnce([](const Physique& each) { return std::make_shared<const Skeleton>(Assemble(each)); },
                     physique);
}

}  // namespace serpent
