// Puts each thing of the city into the picture, the physics and the navigation mesh at once, so the three
// never disagree. For the city's own files.
#pragma once

#include <map>

#include "content/city/placement.h"
#include "platform/math/rotation.h"
#include "platform/navigation/nav_mesh.h"
#include "platform/render/static_batch.h"
#include "platform/scene/object.h"

namespace city {

class Surveyor {
public:
    explicit Surveyor(Object& root);

    // Ground that is walked on: a collider on the ground layer, and the top of it in the navigation mesh.
    void AddGround(const Bounds& box);
    // Drawn only: ground, kerbs, markings, the sea.
    void AddScenery(const ModelData& model, Vec3 place = {});
    void Add(const Placement& thing);
    // An unseen wall that stops everything.
    void AddRim(const Bounds& box);

    // Welds the batches into models; after this nothing more can be added.
    void Finish();

private:
    void AddLoose(const Placement& thing, Quat turn);
    Object& Holder(const Placement& thing);
    StaticBatch& BatchFor(const Placement& thing);

    Object& root;
    NavMesh& navigation;
    Object& ground;
    Object& rim;
    std::map<int, Object*> holders;
    Object* loose = nullptr;
    StaticBatch scenery;
    StaticBatch farBuildings;
    StaticBatch nearBuildings;
    StaticBatch smallThings;
};

}  // namespace city
