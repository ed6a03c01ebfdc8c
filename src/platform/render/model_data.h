// What a `Model` draws. Content builds each one once and shares it.
#pragma once

#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/skeleton.h"

struct ModelData {
    // In the model's space, at rest. With a skeleton, each vertex follows its one bone.
    MeshPtr mesh;
    // Plain, lit vertex colours when empty.
    MaterialPtr material;
    SkeletonPtr skeleton;
    // Width and length of its blob shadow; zero for none.
    Vec2 shadow;
};
