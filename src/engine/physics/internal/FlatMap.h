#pragma once
// Inside the physics wrapper only: a hash map from 64-bit keys kept in one array (open
// addressing), so adding and removing entries allocates nothing once it has grown to the
// largest number of entries it holds.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace eng::physics {

template <class V>
class FlatMap {
public:
    V* find(uint64_t key) {
        if (slots_.empty()) return nullptr;
        for (size_t i = home(key);; i = next(i)) {
            Slot& s = slots_[i];
            if (!s.used) return nullptr;
            if (s.key == key) return &s.value;
        }
    }
    const V* find(uint64_t key) const { return const_cast<FlatMap*>(this)->find(key); }

    // The entry for key, made with a default value when there is none.
    V& operator[](uint64_t key) {
        if ((size_ + 1) * 4 > slots_.size() * 3) grow();
        size_t i = home(key);
        for (; slots_[i].used; i = next(i))
            if (slots_[i].key == key) return slots_[i].value;
        slots_[i].used = true;
        slots_[i].key = key;
        slots_[i].value = V{};
        ++size_;
        return slots_[i].value;
    }

    bool erase(uint64_t key) {
        if (slots_.empty()) return false;
        size_t i = home(key);
        for (;; i = next(i)) {
            if (!slots_[i].used) return false;
            if (slots_[i].key == key) break;
        }
        // Shift the entries after it back, so every entry stays reachable from its home.
        for (size_t j = next(i);; j = next(j)) {
            if (!slots_[j].used) break;
            const size_t h = home(slots_[j].key);
            const bool movable = i <= j ? (h <= i || h > j) : (h <= i && h > j);
            if (movable) {
                slots_[i] = slots_[j];
                i = j;
            }
        }
        slots_[i].used = false;
        --size_;
        return true;
    }

    void clear() {
        for (Slot& s : slots_) s.used = false;
        size_ = 0;
    }
    // Makes room for n entries at once, so holding up to n never grows the map.
    void reserve(size_t n) {
        size_t slots = 64;
        while (slots * 3 < (n + 1) * 4) slots *= 2;
        if (slots > slots_.size()) rehash(slots);
    }
    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }

private:
    struct Slot {
        uint64_t key = 0;
        bool used = false;
        V value{};
    };
    size_t home(uint64_t key) const {
        key ^= key >> 33;
        key *= 0xff51afd7ed558ccdull;
        key ^= key >> 33;
        return static_cast<size_t>(key) & (slots_.size() - 1);
    }
    size_t next(size_t i) const { return (i + 1) & (slots_.size() - 1); }
    void grow() { rehash(slots_.empty() ? 64 : slots_.size() * 2); }
    void rehash(size_t slots) {
        std::vector<Slot> old;
        old.swap(slots_);
        slots_.assign(slots, Slot{});
        size_ = 0;
        for (const Slot& s : old)
            if (s.used) (*this)[s.key] = s.value;
    }

    std::vector<Slot> slots_;
    size_t size_ = 0;
};

}  // namespace eng::physics
