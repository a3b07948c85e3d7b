#pragma once

#include <array>
#include <cstddef>

namespace brisel {

/// A list with a known greatest length, which therefore never allocates.
template <class Item, std::size_t Capacity>
class FixedList {
public:
    /// Throws when the list is full.
    void Add(const Item& item) {
        _items.at(_size) = item;
        ++_size;
    }

    /// Removes an item and hands it over; the others keep their order.
    Item Take(std::size_t index) {
        const Item taken = _items.at(index);
        for (--_size; index < _size; ++index) {
            _items[index] = _items[index + 1];
        }
        return taken;
    }

    const Item& operator[](std::size_t index) const { return _items[index]; }
    std::size_t size() const { return _size; }
    bool empty() const { return _size == 0; }
    auto begin() { return _items.begin(); }
    auto end() { return _items.begin() + _size; }
    auto begin() const { return _items.begin(); }
    auto end() const { return _items.begin() + _size; }

private:
    std::array<Item, Capacity> _items{};
    std::size_t _size = 0;
};

} // namespace brisel
