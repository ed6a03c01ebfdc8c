/*
 * Keeps the picture's size in per-run state, at least one pixel each way.
 */
#include "platform/render/screen.h"

#include "platform/base/per_run.h"

namespace Screen {
namespace {
struct State {
    IVec2 size{1};
};
}  // namespace

IVec2 Size() { return PerRun<State>().size; }
void SetSize(IVec2 pixels) { PerRun<State>().size = glm::max(pixels, 1); }

}  // namespace Screen
