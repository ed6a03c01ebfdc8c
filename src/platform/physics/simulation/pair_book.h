// The pairs of shapes that are touching, remembered from step to step in build order. For the physics folder.
#pragma once

#include <map>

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

    bool Has(const Shape& one, const Shape& other) const { return pairs.contains(KeyOf(one, other)); }

    Pair& Confirm(Shape& one, Shape& other) {
        const auto [entry, isNew] = pairs.try_emplace(KeyOf(one, other));
        Pair& pair = entry->second;
        if (isNew) {
            pair.a = one.serial < other.serial ? &one : &other;
            pair.b = one.serial < other.serial ? &other : &one;
            ++one.pairCount;
            ++other.pairCount;
        }
        pair.confirmed = true;
        return pair;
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

    template <class Predicate>
    void EraseIf(Predicate&& ends) {
        for (auto entry = pairs.begin(); entry != pairs.end();) {
            Pair& pair = entry->second;
            if (ends(pair)) {
                --pair.a->pairCount;
                --pair.b->pairCount;
                entry = pairs.erase(entry);
            } else {
                ++entry;
            }
        }
    }

    std::map<Key, Pair> pairs;
};

}  // namespace physics
