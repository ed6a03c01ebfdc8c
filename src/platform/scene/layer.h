// Layers sort objects for casts, contacts and cameras. The game adds its own to `layers`.
#pragma once

#include <cstdint>
#include <initializer_list>

struct Layer {
    static constexpr int Count = 32;
    uint8_t index = 0;

    constexpr bool operator==(const Layer&) const = default;
};

class LayerMask {
public:
    constexpr LayerMask() = default;
    constexpr LayerMask(Layer layer) : bits(1u << layer.index) {}
    constexpr LayerMask(std::initializer_list<Layer> list) {
        for (Layer layer : list) bits |= LayerMask(layer).bits;
    }

    static constexpr LayerMask All() { return FromBits(~0u); }

    constexpr bool Has(Layer layer) const { return bits >> layer.index & 1; }
    constexpr LayerMask With(LayerMask more) const { return FromBits(bits | more.bits); }
    constexpr LayerMask Without(LayerMask less) const { return FromBits(bits & ~less.bits); }
    constexpr uint32_t Bits() const { return bits; }
    constexpr bool operator==(const LayerMask&) const = default;

private:
    static constexpr LayerMask FromBits(uint32_t bits) {
        LayerMask mask;
        mask.bits = bits;
        return mask;
    }

    uint32_t bits = 0;
};

namespace layers {

inline constexpr Layer Default{0};
// Range spheres and zone triggers. Casts pass through them unless asked, or they would stop bullets.
inline constexpr Layer Zone{1};
inline constexpr uint8_t FirstGameIndex = 2;

inline constexpr LayerMask Castable = LayerMask::All().Without(Zone);

}  // namespace layers
