// The registry of named pools. It lasts for the run, while the copies end with their scene, so the hero calls
// `Init` in each scene.
//
//     ObjectPoolerHandler::objectPooler()->GetObject("FireBall")->SetPosition(hand).Show();
#pragma once

#include <map>

#include "core/pools/pool.h"

namespace Zorvik {

class ObjectPooler : public Tracked {
public:
    static constexpr const char* ResourceName = "ObjectPooler";

    explicit ObjectPooler(std::vector<Pool> pools) : pools(std::move(pools)) {}

    void Init();
    // Hidden, for the caller to place and show. Empty for an unknown id.
    Ref<Object> GetObject(std::string_view id);
    // Of every pool, those still alive.
    int CopyCount() const;

private:
    std::vector<Pool> pools;
    std::map<std::string_view, Pool*> poolDict;
    Ref<Object> parentObject;
};

namespace ObjectPoolerHandler {
// Empty when the game has no such resource.
Ref<ObjectPooler> objectPooler();
}  // namespace ObjectPoolerHandler

}  // namespace Zorvik
