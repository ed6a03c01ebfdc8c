// The pairs of shapes that are touching, remembered from step to step in build order. For the physics folder.
#pragma once

#include <algorithm>
#include <vector>

#include "platform/physics/simulation/contact_mail.h"

namespace physics {

// `Details` is whatever else the book's keeper remembers of a pair.
template <class Details>
class PairBook {
public:
    struct Pair : Details {
        Shape* a = nullptr;  // built before `b`
        Shape* b = nullptr;
        bool confirmed = false;  // in this step
        bool announced = false;
    };

    bool Has(const Shape& one, const Shape& other) const {
        const Key key = KeyOf(one, other);
        const auto entry = Find(key);
        return entry != pairs.end() && entry->key == key;
    }

    // The reference lasts until the next pair is confirmed.
    Pair& Confirm(Shape& one, Shape& other) {
        const Key key = KeyOf(one, other);
        auto entry = Find(key);
        if (entry == pairs.end() || entry->key != key) {
            entry = pairs.insert(entry, Entry{key, {}});
            Pair& pair = entry->pair;
            pair.a = one.serial < other.serial ? &one : &other;
            pair.b = one.serial < other.serial ? &other : &one;
            ++one.pairCount;
            ++other.pairCount;
        }
        entry->pair.confirmed = true;
        return entry->pair;
    }

    // Tells each pair's phase. One that `wasTested` in this step and not confirmed has ended.
    template <class WasTested, class Tell>
    void Review(WasTested&& wasTested, Tell&& tell) {
        EraseIf([&](Pair& pair) {
            const bool ended = !std::exchange(pair.confirmed, false) && wasTested(pair);
            tell(pair, ended                                 ? Phase::Exit
                       : std::exchange(pair.announced, true) ? Phase::Stay
                                                             : Phase::Enter);
            return ended;
        });
    }

    template <class Visit>
    void Forget(const Shape& shape, Visit&& visitPartner) {
        if (shape.pairCount == 0) return;
        EraseIf([&](Pair& pair) {
            if (pair.a != &shape && pair.b != &shape) return false;
            visitPartner(pair.a == &shape ? *pair.b : *pair.a);
            return true;
        });
    }

private:
    using Key = std::pair<uint64_t, uint64_t>;

    static Key KeyOf(const Shape& one, const Shape& other) { return std::minmax(one.serial, other.serial); }

    // Side by side in build order: every step walks them all, and most only rest on the street.
    struct Entry {
        Key key;
        Pair pair;
    };

    auto Find(const Key& key) const { return std::ranges::lower_bound(pairs, key, {}, &Entry::key); }
    auto Find(const Key& key) { return std::ranges::lower_bound(pairs, key, {}, &Entry::key); }

    template <class Predicate>
    void EraseIf(Predicate&& ends) {
        const auto [first, last] = std::ranges::remove_if(pairs, [&](Entry& entry) {
            Pair& pair = entry.pair;
            if (!ends(pair)) return false;
            --pair.a->pairCount;
            --pair.b->pairCount;
            return true;
        });
        pairs.erase(first, last);
    }

    std::vector<Entry> pairs;
};

}  // namespace physics
