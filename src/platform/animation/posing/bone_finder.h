// Finds the objects below an animator by name, and remembers them.
#pragma once

#include "platform/animation/machine/name_table.h"
#include "platform/base/log.h"
#include "platform/scene/object.h"

namespace animation {

class BoneFinder {
public:
    explicit BoneFinder(Object& root) : root(root) {}

    // The empty name is the root's. One that is not there is an error, the first time.
    Ref<Object> Find(NameId name) {
        const size_t index = names.Add(name);
        if (index == found.size()) {
            found.push_back(name.Text().empty() ? Ref(&root) : root.Find(name.Text()));
            if (!found.back()) Log::Error("{}: the animator finds no bone '{}'", root.Path(), name.Text());
        }
        return found[index];
    }

private:
    Object& root;
    NameTable names;
    std::vector<Ref<Object>> found;
};

}  // namespace animation
