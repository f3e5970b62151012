#pragma once

#include <algorithm>
#include <iterator>

namespace brax {

/// Walks a vector by position, so that a change of length during the walk cannot take it out of bounds.
template <class Storage>
class LiveIterator {
public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = typename Storage::value_type;
    using difference_type = std::ptrdiff_t;
    using reference = decltype(std::declval<Storage&>()[0]);
    using pointer = void;

    static constexpr std::size_t END = ~std::size_t{0};

    LiveIterator() = default;
    LiveIterator(Storage& storage, std::size_t position) : mStorage(&storage), mPosition(position) {}

    reference operator*() const { return (*mStorage)[mPosition]; }
    auto* operator->() const { return &**this; }

    LiveIterator& operator++() {
        ++mPosition;
        return *this;
    }
    LiveIterator operator++(int) { return {*mStorage, mPosition++}; }

    bool operator==(const LiveIterator& other) const { return clamped() == other.clamped(); }

private:
    std::size_t clamped() const { return std::min(mPosition, mStorage->size()); }

    Storage* mStorage = nullptr;
    std::size_t mPosition = 0;
};

} // namespace brax
