/*
 * Runs trial components from their call-backs, with results seen in the sky, a video or the debug
 * log.
 */
#include "core/workbench/trials.h"

#include "platform/base/log.h"
#include "platform/render/atmosphere.h"
#include "platform/scene/spawn.h"
#include "platform/ui/video_player.h"

namespace {
constexpr int RewindFramesPerStep = 9;
constexpr float TrialSeconds = 3;
}  // namespace

void TestOVU::OnUpdate() {
    if (isamin) Atmosphere::Current().Sky = sky1;
}

void TestV::Rewind() {
    videoPlayer->Stop();
    _rewind = true;
}

void TestV::OnUpdate() {
    if (!_rewind) return;
    // From frame 20 the updates ask for 11, 2 and then -7; winding ends once the player reports 0
    // or less.
    videoPlayer->SetFrame(videoPlayer->Frame() - RewindFramesPerStep);
    _rewind = videoPlayer->Frame() > 0;
}

void InvockTesting::OnStart() { Log::Debug("call me 1"); }

void myTest::OnStart() {
    Print("started");
    DestroyAfter(Self(), TrialSeconds);
}

void myTest::Print(std::string_view step) const { Log::Debug("{}: {}", Describe(), step); }
