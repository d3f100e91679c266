#pragma once

namespace characters::parts {

// A polygon edge by the indices of its two vertices, in either order.
struct Edge {
    int indexA = 0;
    int indexB = 0;

    constexpr bool joins(int a, int b) const { return (indexA == a && indexB == b) || (indexA == b && indexB == a); }
};

}  // namespace characters::parts
