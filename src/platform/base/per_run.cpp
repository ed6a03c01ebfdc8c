/*
 * Runs the registered endings newest first, each taken off before its call, so one may register
 * more.
 */
#include "platform/base/per_run.h"

#include <vector>

namespace per_run {
namespace {
std::vector<void (*)()> endings;
}

void AtEnd(void (*end)()) { endings.push_back(end); }

void EndAll() {
    while (!endings.empty()) {
        auto end = endings.back();
        endings.pop_back();
        end();
    }
}

}  // namespace per_run
