// A list of up to five things, the size of a hand or a field, that never allocates.
#pragma once

#include <algorithm>
#include <array>
#include <cassert>

namespace game {

inline constexpr int kRowSize = 5;

template <class T>
class ShortList {
public:
    void push_back(T item) {
        assert(size_ < kRowSize);
        items_[size_++] = item;
    }
    T take(int index) {
        const T item = items_[index];
        std::copy(begin() + index + 1, end(), begin() + index);
        --size_;
        return item;
    }

    void clear() { size_ = 0; }

    int size() const { return size_; }
    bool empty() const { return size_ == 0; }
    const T& operator[](int index) const { return items_[index]; }
    T* begin() { return items_.data(); }
    T* end() { return begin() + size_; }
    const T* begin() const { return items_.data(); }
    const T* end() const { return begin() + size_; }

private:
    std::array<T, kRowSize> items_{};
    int size_ = 0;
};

}  // namespace game
