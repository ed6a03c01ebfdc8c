/*
 * Keeps the run's list of makers and the resources made from it, so repeated requests for a name
 * give the same object.
 */
#include "platform/storage/resources.h"

#include "platform/base/per_run.h"

namespace resource_store {
namespace {
struct Store {
    ResourceList list;
    std::map<std::string, std::unique_ptr<Tracked>> made;
};
}  // namespace

void SetList(ResourceList list) { PerRun<Store>().list = std::move(list); }

Tracked* Find(const std::string& name) {
    Store& store = PerRun<Store>();
    const auto maker = store.list.find(name);
    if (maker == store.list.end()) return nullptr;
    auto& resource = store.made[name];
    // A maker that gave null leaves an empty entry, and is called again at the next request.
    if (!resource) resource = maker->second();
    return resource.get();
}

}  // namespace resource_store
