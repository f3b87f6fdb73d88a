#pragma once
// A list of at most N elements stored inline: the move and attack queries return these
// without touching the heap.

#include <array>
#include <cassert>
#include <cstddef>

namespace zodi {

template <class T, std::size_t N> class StaticVector {
public:
    using value_type = T;
    using iterator = T*;
    using const_iterator = const T*;

    void push_back(const T& value) {
        assert(_size < N);
        _items[_size++] = value;
    }
    void clear() { _size = 0; }
    [[nodiscard]] std::size_t size() const { return _size; }
    [[nodiscard]] bool empty() const { return _size == 0; }
    T& operator[](std::size_t i) { return _items[i]; }
    const T& operator[](std::size_t i) const { return _items[i]; }
    T& front() { return _items[0]; }
    const T& front() const { return _items[0]; }
    T* begin() { return _items.data(); }
    T* end() { return _items.data() + _size; }
    const T* begin() const { return _items.data(); }
    const T* end() const { return _items.data() + _size; }
    [[nodiscard]] bool contains(const T& value) const {
        for (const T& item : *this)
            if (item == value)
                return true;
        return false;
    }

private:
    std::array<T, N> _items; // not zeroed: only the first _size are ever read
    std::size_t _size = 0;
};

class TileVM;
// Tiles of one board, for the queries that never list more than 64.
using TileList = StaticVector<TileVM*, 64>;

} // namespace zodi
