// A picture of a real model on a transparent ground, for shops and quests. It is drawn once, and costs
// nothing after that.
//
//     card.SetTexture(AddPortrait(shop, BuildRifle, {.size = {256, 128}, .yaw = 90}));
#pragma once

#include "platform/math/geometry.h"
#include "platform/render/texture.h"
#include "platform/scene/object.h"

struct PortraitOptions {
    IVec2 size{256, 256};
    // Where the camera stands: round from the subject's front towards its right, and above it.
    float yaw = 30;
    float elevation = 15;
    // The part to fit into the picture, in the subject's space; all of it when empty.
    Bounds part;
};

// `build` makes the subject. It stays hidden, so none of its components ever runs: `build` also poses it. The
// picture is drawn once `owner` is active and drawing happens; keep `owner` for as long as it is shown.
TexturePtr AddPortrait(Object& owner, const Template& build, const PortraitOptions& options = {});
