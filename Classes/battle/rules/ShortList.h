// A list of up to five things, the size of a hand or a field, that never allocates.
#pragma once

#include <algorithm>
#include <array>
#include <cassert>
#include <iterator>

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
        closeUp(index);
        return item;
    }
    /// The later items close up.
    T* erase(T* place) {
        closeUp(static_cast<int>(place - begin()));
        return place;
    }
    T* erase(T* first, T* last) {
        size_ = static_cast<int>(std::copy(last, end(), first) - begin());
        return first;
    }

    void clear() { size_ = 0; }

    int size() const { return size_; }
    bool empty() const { return size_ == 0; }
    T& operator[](int index) { return items_[index]; }
    const T& operator[](int index) const { return items_[index]; }
    T& back() { return items_[size_ - 1]; }
    const T& back() const { return items_[size_ - 1]; }
    T* begin() { return items_.data(); }
    T* end() { return begin() + size_; }
    const T* begin() const { return items_.data(); }
    const T* end() const { return begin() + size_; }
    std::reverse_iterator<const T*> rbegin() const { return std::reverse_iterator(end()); }
    std::reverse_iterator<const T*> rend() const { return std::reverse_iterator(begin()); }

private:
    /// Takes out the item at that place. Every place after it takes the next one's item, held or not, each without a
    /// branch: how many items follow is seldom a guess, and a move of those alone is a call whose length it tests.
    void closeUp(int index) {
        for (int place = 0; place + 1 < kRowSize; ++place) {
            items_[place] = place < index ? items_[place] : items_[place + 1];
        }
        --size_;
    }

    std::array<T, kRowSize> items_{};
    int size_ = 0;
};

}  // namespace game
