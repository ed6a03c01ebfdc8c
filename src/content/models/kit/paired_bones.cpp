/*
 * Finds bones by name and keeps left and right in step by swapping the prefix of the name.
 */
#include "content/models/kit/paired_bones.h"

#include "platform/base/log.h"

namespace {
constexpr std::string_view LeftPrefix = "Left";
constexpr std::string_view RightPrefix = "Right";
}  // namespace

std::string OppositeBone(std::string_view name) {
    std::string opposite(name);
    if (name.starts_with(LeftPrefix)) opposite.replace(0, LeftPrefix.size(), RightPrefix);
    // Both tests read `name`, not `opposite`, so the second cannot undo the first.
    if (name.starts_with(RightPrefix)) opposite.replace(0, RightPrefix.size(), LeftPrefix);
    return opposite;
}

int BoneIndex(const Skeleton& skeleton, std::string_view name) {
    const auto found = std::ranges::find(skeleton.bones, name, &Bone::name);
    if (found != skeleton.bones.end()) return static_cast<int>(found - skeleton.bones.begin());
    Log::Error("the skeleton has no bone '{}'", name);
    return 0;
}

void AddBone(Skeleton& skeleton, std::string_view name, std::string_view parent, Vec3 joint) {
    // The parent must have been added already, as its index is looked up now.
    skeleton.bones.push_back({std::string(name), parent.empty() ? -1 : BoneIndex(skeleton, parent), joint});
    if (name.starts_with(RightPrefix)) {
        // The twin's name starts with "Left", so the recursion ends there. A paired parent is
        // swapped too, and an unpaired one is shared.
        AddBone(skeleton, OppositeBone(name), OppositeBone(parent), joint * Vec3(-1, 1, 1));
    }
}
