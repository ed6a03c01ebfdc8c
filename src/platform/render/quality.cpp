/*
 * Keeps the drawing level in per-run state, so each run starts at `Full`.
 */
#include "platform/render/quality.h"

#include "platform/base/per_run.h"

namespace Quality {
namespace {
struct State {
    int level = Full;
};
}  // namespace

int Level() { return PerRun<State>().level; }
void SetLevel(int level) { PerRun<State>().level = level; }

}  // namespace Quality
