// Welds thousands of things that never move into a few models: one for each material and square of the map,
// so that a camera draws few and skips the squares that it cannot see.
//
//     StaticBatch houses;
//     for (const Plot& plot : plan.plots) houses.Add(models::House(), plot.corner, Euler(0, plot.facing, 0));
//     houses.Build(city);
#pragma once

#include <map>
#include <vector>

#include "platform/render/model_data.h"
#include "platform/scene/object.h"

struct BatchOptions {
    // Smaller squares cull better and cost more calls. A thing belongs whole to the square of its middle.
    float squareSize = 40;
    // Put small things in a batch of their own, and let them vanish early.
    float vanishDistance = Infinity;
    bool castsShadow = true;
};

class StaticBatch {
public:
    explicit StaticBatch(BatchOptions options = {}) : options(options) {}

    // In the space of the object that `Build` is given. A skeleton stays at rest, and a blob shadow is
    // dropped.
    void Add(const ModelData& model, Vec3 position = {}, Quat rotation = NoRotation, Vec3 scale = Vec3(1));

    // Adds the models as children, on the parent's layer, and leaves the batch empty.
    void Build(Object& parent);

private:
    struct Chunk {
        MaterialPtr material;
        Mesh mesh;
    };

    Mesh& MeshFor(const MaterialPtr& material, Vec3 place);

    BatchOptions options;
    std::map<std::pair<int, int>, std::vector<Chunk>> squares;
};
