// The short list held inside its owner: every edit gives what a std::vector would, on either side
// of the inline room, and copies are independent.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/InlineVector.h"

using eng::InlineVector;

namespace {

template <size_t N>
std::vector<int> contents(const InlineVector<int, N>& v) {
    return std::vector<int>(v.begin(), v.end());
}

TEST(InlineVector, EditsMatchAVectorAcrossTheInlineRoom) {
    struct Step {
        enum Op { Insert, Erase, Resize, Clear } op;
        size_t at;
        int value;
    };
    // Grows past the room of 3, shrinks back under it, grows again after a clear.
    const Step steps[] = {{Step::Insert, 0, 1}, {Step::Insert, 0, 2}, {Step::Insert, 1, 3}, {Step::Insert, 3, 4},
                          {Step::Insert, 2, 5}, {Step::Erase, 0, 0},  {Step::Erase, 3, 0},  {Step::Erase, 9, 0},
                          {Step::Resize, 1, 0}, {Step::Resize, 5, 7}, {Step::Insert, 99, 8}, {Step::Clear, 0, 0},
                          {Step::Insert, 0, 9}, {Step::Insert, 0, 10}, {Step::Insert, 0, 11}, {Step::Insert, 0, 12}};
    InlineVector<int, 3> v;
    std::vector<int> model;
    for (const Step& s : steps) {
        switch (s.op) {
            case Step::Insert:
                EXPECT_EQ(v.insert(s.at, s.value), std::min(s.at, model.size()));
                model.insert(model.begin() + static_cast<std::ptrdiff_t>(std::min(s.at, model.size())), s.value);
                break;
            case Step::Erase:
                v.erase(s.at);
                if (s.at < model.size()) model.erase(model.begin() + static_cast<std::ptrdiff_t>(s.at));
                break;
            case Step::Resize:
                v.resize(s.at, s.value);
                model.resize(s.at, s.value);
                break;
            case Step::Clear:
                v.clear();
                model.clear();
                break;
        }
        ASSERT_EQ(contents(v), model) << "after step " << (&s - steps);
        ASSERT_EQ(v.size(), model.size());
    }
}

TEST(InlineVector, CopiesAreIndependentAndEraseIfKeepsTheOrder) {
    for (size_t n : {2u, 6u}) {  // held inside, and spilled to the heap
        InlineVector<int, 4> a;
        for (size_t i = 0; i < n; ++i) a.push_back(static_cast<int>(i));
        InlineVector<int, 4> b = a;
        b[0] = 100;
        EXPECT_EQ(a[0], 0);
        EXPECT_EQ(b.eraseIf([](int x) { return x % 2 == 1; }), n / 2);
        std::vector<int> evens{100};
        for (size_t i = 2; i < n; i += 2) evens.push_back(static_cast<int>(i));
        EXPECT_EQ(contents(b), evens);
        EXPECT_EQ(a.size(), n);
    }
}

}  // namespace
