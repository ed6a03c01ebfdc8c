/*
 * Averages the frame rate over an interval and then refreshes the texts. Updates add each frame's
 * rate to a sum and run a countdown. When it ends, the average is taken first, because starting
 * the next interval clears the sum and the frame count.
 */
#include "core/quality/performance_overlay.h"

#include <fmt/format.h>

#include "platform/base/time.h"
#include "platform/render/model.h"
#include "platform/scene/find.h"
#include "platform/scene/spawn.h"
#include "platform/ui/text.h"

void FPS_SYS::OnCreate() { KeepAcrossScenes(Self()); }

void FPS_SYS::OnUpdate() {
    // A frame of no length has no rate, and would spoil the sum.
    if (Time::Delta() <= 0) return;
    timeleft -= Time::Delta();
    // The scale cancels out of the scaled frame time: at half speed a real frame of 0.02 seconds
    // has a delta of 0.01, and 0.5 / 0.01 gives 50.
    accum += Time::Scale() / Time::Delta();
    ++frames;
    if (timeleft > Time::Tolerance) return;

    fps = accum / frames;
    BeginInterval();
    CountMeshes();
    ShowReading();
}

void FPS_SYS::BeginInterval() {
    accum = 0;
    frames = 0;
    timeleft = updateInterval;
}

void FPS_SYS::CountMeshes() {
    tris = verts = 0;
    // A mesh counts once for each model that has it.
    for (const Ref<Model>& model : FindAllComponents<Model>()) {
        if (!model->GetMesh()) continue;
        tris += model->GetMesh()->TriangleCount();
        verts += model->GetMesh()->VertexCount();
    }
}

void FPS_SYS::ShowReading() {
    FPS_text->SetText(fmt::format("{} fps", fmt::group_digits(std::lround(fps))));
    // The counts are floats, so 12500 triangles read "12.5k Tris".
    Tris_text->SetText(fmt::format("{}k Tris", tris / 1000));
    Vertix_text->SetText(fmt::format("{}k Verts", verts / 1000));
}
