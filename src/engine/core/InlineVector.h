#pragma once
// A short list of plain values kept inside the object up to N of them, on the heap past that:
// copying or building a short one (a curve's keys, a gradient's stops) allocates nothing.
#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <span>
#include <type_traits>
#include <vector>

namespace eng {

template <class T, size_t N>
class InlineVector {
    static_assert(std::is_trivially_copyable_v<T>, "InlineVector holds plain values");

public:
    InlineVector() = default;
    InlineVector(std::initializer_list<T> values) { assign(std::span<const T>(values.begin(), values.size())); }
    explicit InlineVector(std::span<const T> values) { assign(values); }

    void assign(std::span<const T> values) {
        clear();
        if (values.size() <= N) {
            std::copy(values.begin(), values.end(), inline_.begin());
        } else {
            heap_.assign(values.begin(), values.end());
            onHeap_ = true;
        }
        size_ = values.size();
    }

    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    T* data() { return onHeap_ ? heap_.data() : inline_.data(); }
    const T* data() const { return onHeap_ ? heap_.data() : inline_.data(); }
    T* begin() { return data(); }
    T* end() { return data() + size_; }
    const T* begin() const { return data(); }
    const T* end() const { return data() + size_; }
    T& operator[](size_t i) { return data()[i]; }
    const T& operator[](size_t i) const { return data()[i]; }
    T& front() { return data()[0]; }
    const T& front() const { return data()[0]; }
    T& back() { return data()[size_ - 1]; }
    const T& back() const { return data()[size_ - 1]; }
    std::span<const T> span() const { return {data(), size_}; }

    void push_back(const T& value) { insert(size_, value); }
    // Room for n values made now (on the heap past N), so growing to n later allocates nothing.
    void reserve(size_t n) {
        if (n > N) heap_.reserve(n);
    }

    // Cuts the list to n values, or adds copies of `value` up to n.
    void resize(size_t n, const T& value) {
        if (n <= size_) {
            if (onHeap_) heap_.resize(n);
            size_ = n;
            return;
        }
        while (size_ < n) push_back(value);
    }

    // Inserts before position `at` (0..size) and returns the new value's position.
    size_t insert(size_t at, const T& value) {
        at = std::min(at, size_);
        if (!onHeap_ && size_ < N) {
            std::copy_backward(inline_.begin() + at, inline_.begin() + size_, inline_.begin() + size_ + 1);
            inline_[at] = value;
        } else {
            spill();
            heap_.insert(heap_.begin() + static_cast<std::ptrdiff_t>(at), value);
        }
        ++size_;
        return at;
    }

    void erase(size_t at) {
        if (at >= size_) return;
        if (onHeap_) heap_.erase(heap_.begin() + static_cast<std::ptrdiff_t>(at));
        else std::copy(inline_.begin() + at + 1, inline_.begin() + size_, inline_.begin() + at);
        --size_;
    }

    // Drops the values `pred` holds for, keeping the order of the others; returns how many went.
    template <class Pred>
    size_t eraseIf(Pred pred) {
        T* out = begin();
        for (T* in = begin(); in != end(); ++in)
            if (!pred(*in)) *out++ = *in;
        const size_t gone = static_cast<size_t>(end() - out);
        resize(size_ - gone, T{});
        return gone;
    }

    void clear() {
        heap_.clear();
        onHeap_ = false;
        size_ = 0;
    }

private:
    void spill() {
        if (onHeap_) return;
        heap_.assign(inline_.begin(), inline_.begin() + size_);
        onHeap_ = true;
    }

    std::array<T, N> inline_{};
    std::vector<T> heap_;
    size_t size_ = 0;
    bool onHeap_ = false;
};

}  // namespace eng
