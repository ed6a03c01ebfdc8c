// Assets that rules ask for by name. Content lists how to make each; one is made when it is first asked for,
// and lasts for the run.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/base/ref.h"

using ResourceList = std::map<std::string, std::function<std::unique_ptr<Tracked>()>>;

// The runtime's side.
namespace resource_store {
void SetList(ResourceList list);
Tracked* Find(const std::string& name);
}  // namespace resource_store

namespace Resources {

// Empty when there is none of that name and type.
template <class T>
Ref<T> Load(const std::string& name) {
    return dynamic_cast<T*>(resource_store::Find(name));
}

}  // namespace Resources
