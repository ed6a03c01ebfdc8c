// The components that a system visits, always in the order in which they were built. They join when enabled
// and leave when disabled, also in the middle of a visit; one that joins then waits for the next.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

template <class Member>
class Roster {
public:
    void Add(Member& member) { newcomers.push_back({member.Serial(), &member}); }

    void Remove(const Member& member) {
        auto found = std::ranges::lower_bound(entries, member.Serial(), {}, &Entry::serial);
        if (found != entries.end() && found->member == &member) {
            found->member = nullptr;
            hasGaps = true;
        } else {
            std::erase_if(newcomers, [&](const Entry& entry) { return entry.member == &member; });
        }
    }

    int Count() const {
        const auto present = std::ranges::count_if(entries, [](const Entry& entry) { return entry.member; });
        return static_cast<int>(present + newcomers.size());
    }

    template <class Visit>
    void ForEach(Visit&& visit) {
        if (visits == 0) Tidy();
        ++visits;
        for (const Entry& entry : entries) {
            if (entry.member) visit(*entry.member);
        }
        --visits;
    }

private:
    struct Entry {
        uint64_t serial;
        Member* member;
    };

    void Tidy() {
        if (hasGaps) std::erase_if(entries, [](const Entry& entry) { return !entry.member; });
        hasGaps = false;
        if (newcomers.empty()) return;
        std::ranges::sort(newcomers, {}, &Entry::serial);
        auto firstNew = entries.insert(entries.end(), newcomers.begin(), newcomers.end());
        std::ranges::inplace_merge(entries, firstNew, {}, &Entry::serial);
        newcomers.clear();
    }

    std::vector<Entry> entries;
    std::vector<Entry> newcomers;
    int visits = 0;
    bool hasGaps = false;
};
