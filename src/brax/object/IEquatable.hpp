#pragma once

#include "brax/Base.hpp"

namespace brax {

/// Something that is compared by value, not by identity.
class IEquatable {
public:
    virtual ~IEquatable() = default;

    virtual bool equals(const Object& other) const = 0;
};

} // namespace brax
