// Numbers the names of a controller's parameters, states and events, in the order in which they were added.
#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/name_id.h"

namespace animation {

class NameTable {
public:
    // A name that is already there keeps its number.
    size_t Add(NameId name) {
        if (const auto known = Find(name)) return *known;
        hashes.push_back(name.Hash());
        names.emplace_back(name.Text());
        return names.size() - 1;
    }

    std::optional<size_t> Find(NameId name) const {
        const auto found = std::ranges::find(hashes, name.Hash());
        if (found == hashes.end()) return {};
        return found - hashes.begin();
    }

    const std::string& operator[](size_t index) const { return names[index]; }
    size_t Size() const { return names.size(); }

private:
    std::vector<uint64_t> hashes;
    std::vector<std::string> names;
};

}  // namespace animation
