#pragma once
#include <vector>

namespace content::creature {

// The block indices from `from` up to, not including, `to` (the blocks a loss handler is bound
// to).
inline std::vector<int> blockRange(int from, int to) {
    std::vector<int> out;
    for (int i = from; i < to; ++i) out.push_back(i);
    return out;
}

}  // namespace content::creature
