// Any choice from up to 32 numbered things: layers, navigation areas. A `Flag` is a record with an `index`.
#pragma once

#include <cstdint>
#include <initializer_list>

// `With` and `Without` return new sets and leave their operands as they were.
template <class Flag>
class FlagSet {
public:
    constexpr FlagSet() = default;
    // The index must lie in 0..31, as a wider shift is undefined. Being implicit, this lets `With`
    // and `Without` take a bare flag.
    constexpr FlagSet(Flag flag) : bits(1u << flag.index) {}
    constexpr FlagSet(std::initializer_list<Flag> list) {
        for (Flag flag : list) bits |= FlagSet(flag).bits;
    }

    static constexpr FlagSet All() { return FromBits(~0u); }

    // Shifts first, then masks: with bits 0b1010, index 3 gives 1 and index 2 gives 0.
    constexpr bool Has(Flag flag) const { return bits >> flag.index & 1; }
    constexpr FlagSet With(FlagSet more) const { return FromBits(bits | more.bits); }
    constexpr FlagSet Without(FlagSet less) const { return FromBits(bits & ~less.bits); }
    constexpr uint32_t Bits() const { return bits; }
    constexpr bool operator==(const FlagSet&) const = default;

private:
    static constexpr FlagSet FromBits(uint32_t bits) {
        FlagSet set;
        set.bits = bits;
        return set;
    }

    uint32_t bits = 0;
};
