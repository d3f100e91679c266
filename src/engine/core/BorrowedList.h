#pragma once
// A list a pass fills and empties each time, borrowed from a spare kept between passes so that
// its room is made once: the borrow takes the spare's buffer (empty), and the end of the borrow
// empties the list and gives the buffer back. A pass that runs again from inside its own work
// finds the spare taken and grows a list of its own; the larger buffer is the one kept.
//
//     BorrowedList<std::vector<Ref<Joint2D>>> broke(brokeSpare_);
//     broke->push_back(j);
#include <utility>

namespace eng {

template <class List>
class BorrowedList {
public:
    explicit BorrowedList(List& spare) : spare_(spare), list_(std::move(spare)) { list_.clear(); }
    ~BorrowedList() {
        list_.clear();
        if (list_.capacity() >= spare_.capacity()) spare_ = std::move(list_);
    }
    BorrowedList(const BorrowedList&) = delete;
    BorrowedList& operator=(const BorrowedList&) = delete;

    List& operator*() { return list_; }
    List* operator->() { return &list_; }

private:
    List& spare_;
    List list_;
};

}  // namespace eng
