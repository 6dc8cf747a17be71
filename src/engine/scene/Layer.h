#pragma once

#include <cstdint>

namespace brisken {

// Chooses an object's camera and filters physics queries. The game names further layers, from 8 to 31.
enum class Layer : uint8_t {
    World = 0,
    Ui = 1,
    Canvas = 2,  // drawn above Ui, and takes touches first
};

struct LayerMask {
    uint32_t bits = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(Layer layer) : bits(1u << static_cast<int>(layer)) {}
    constexpr explicit LayerMask(uint32_t bits) : bits(bits) {}

    constexpr bool Has(Layer layer) const { return (bits & LayerMask(layer).bits) != 0; }
    constexpr LayerMask operator~() const { return LayerMask(~bits); }
};

constexpr LayerMask operator|(LayerMask a, LayerMask b) {
    return LayerMask(a.bits | b.bits);
}
constexpr LayerMask operator|(Layer a, Layer b) {
    return LayerMask(a) | LayerMask(b);
}

inline constexpr LayerMask ALL_LAYERS = ~LayerMask();
inline constexpr LayerMask LAYERS_2D = Layer::Ui | Layer::Canvas;
inline constexpr LayerMask LAYERS_3D = ~LAYERS_2D;

}  // namespace brisken
