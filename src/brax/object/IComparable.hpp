#pragma once

#include "brax/object/IEquatable.hpp"

namespace brax {

/// Something that has an order.
class IComparable : public IEquatable {
public:
    /// Negative when this comes first, positive when the other does, else 0.
    virtual int compareTo(const Object& other) const = 0;
};

} // namespace brax
