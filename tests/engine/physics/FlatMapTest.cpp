#include <gtest/gtest.h>

#include <map>

#include "engine/physics/internal/FlatMap.h"

using eng::physics::FlatMap;

// Adds and removals in any order (keys that share a home slot, removals from the middle of a
// run, the table growing) leave exactly the entries a plain map holds.
TEST(FlatMap, HoldsWhatAPlainMapHoldsThroughAddsAndRemovals) {
    FlatMap<int> flat;
    std::map<uint64_t, int> plain;
    uint64_t state = 12345;
    auto next = [&state] {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        return state >> 33;
    };
    for (int round = 0; round < 20000; ++round) {
        const uint64_t key = next() % 300;  // few keys: many collisions and repeats
        if (next() % 3 == 0) {
            EXPECT_EQ(flat.erase(key), plain.erase(key) == 1) << key;
        } else {
            flat[key] = round;
            plain[key] = round;
        }
        ASSERT_EQ(flat.size(), plain.size());
    }
    for (uint64_t key = 0; key < 300; ++key) {
        auto it = plain.find(key);
        const int* got = flat.find(key);
        ASSERT_EQ(got != nullptr, it != plain.end()) << key;
        if (got) {
            EXPECT_EQ(*got, it->second) << key;
        }
    }
    flat.clear();
    EXPECT_TRUE(flat.empty());
    EXPECT_EQ(flat.find(plain.begin()->first), nullptr);
}
