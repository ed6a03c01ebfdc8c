#include "platform/animation/posing/pose_schedule.h"

#include "platform/base/time.h"
#include "platform/render/camera.h"
#include "platform/render/model.h"

namespace animation {
namespace {

// Room for limbs to swing, and for the camera to turn after the animators have run.
constexpr float Slack = 1.5f;

}  // namespace

void PoseSchedule::Bind(const Object& root) {
    models = root.GetAllInTree<Model>(Search::All);
    std::erase_if(models, [](const Ref<Model>& model) { return !model->GetSkeleton(); });
}

bool PoseSchedule::IsDue(const Object& root) {
    if (models.empty()) return true;
    // The serial spreads a crowd's turns over the frames.
    if ((Time::Frame() + root.Serial()) % UnseenInterval == 0) {
        Review(root);
        return true;
    }
    return size == 0 || Camera::AnySees(Bounds::Around(root.Position(), Vec3(size)), layer);
}

// A model's true bounds cost as much as its pose, so they are not measured every frame.
void PoseSchedule::Review(const Object& root) {
    size = 0;
    if (!Camera::Main() || Camera::IsSubject(root)) return;
    for (const Ref<Model>& model : models) {
        const Bounds bounds = model ? model->WorldBounds() : Bounds();
        if (bounds.IsEmpty()) continue;
        const Vec3 reach = glm::max(bounds.max - root.Position(), root.Position() - bounds.min);
        size = std::max({size, 2 * Slack * reach.x, 2 * Slack * reach.y, 2 * Slack * reach.z});
        layer = model->Self().GetLayer();
    }
}

}  // namespace animation
