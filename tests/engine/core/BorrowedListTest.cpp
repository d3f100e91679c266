// A borrowed list starts empty on the spare's buffer and gives it back empty; a borrow made while
// the spare is out grows a list of its own, and the larger buffer is the one kept.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/BorrowedList.h"

namespace {

using List = std::vector<int>;

TEST(BorrowedList, TakesTheSparesRoomEmptyAndGivesItBackEmpty) {
    List spare{1, 2, 3};
    spare.reserve(64);
    const int* room = spare.data();
    {
        eng::BorrowedList<List> list(spare);
        EXPECT_TRUE(list->empty());
        EXPECT_EQ(list->data(), room) << "the spare's buffer, not a new one";
        list->push_back(7);
    }
    EXPECT_TRUE(spare.empty());
    EXPECT_EQ(spare.data(), room);
    EXPECT_GE(spare.capacity(), 64u);
}

TEST(BorrowedList, ABorrowInsideABorrowKeepsTheLargerBuffer) {
    List spare;
    spare.reserve(8);
    {
        eng::BorrowedList<List> outer(spare);
        {
            eng::BorrowedList<List> inner(spare);  // the spare is out: a list of its own
            inner->assign(100, 0);
        }
        EXPECT_GE(spare.capacity(), 100u) << "the inner list's buffer waits in the spare";
        outer->push_back(1);
    }
    EXPECT_GE(spare.capacity(), 100u) << "the outer list's smaller buffer does not replace it";
    EXPECT_TRUE(spare.empty());
}

}  // namespace
