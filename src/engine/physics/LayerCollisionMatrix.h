#pragma once
#include <cstdint>

namespace eng {

// Which of the 32 layers meet which: symmetric, every pair meets by default.
class LayerCollisionMatrix {
public:
    LayerCollisionMatrix() {
        for (uint32_t& r : rows_) r = 0xFFFFFFFFu;
    }
    bool collides(int a, int b) const {
        if (!valid(a) || !valid(b)) return false;
        return (rows_[a] >> b) & 1u;
    }
    void set(int a, int b, bool collide) {
        if (!valid(a) || !valid(b)) return;
        if (collide) {
            rows_[a] |= 1u << b;
            rows_[b] |= 1u << a;
        } else {
            rows_[a] &= ~(1u << b);
            rows_[b] &= ~(1u << a);
        }
    }
    // The layers that layer a meets.
    uint32_t row(int a) const { return valid(a) ? rows_[a] : 0u; }
    bool operator==(const LayerCollisionMatrix&) const = default;

private:
    static bool valid(int l) { return l >= 0 && l < 32; }
    uint32_t rows_[32];
};

}  // namespace eng
