#pragma once

#include "brax/Base.hpp"

namespace brax {

/// Something that can be copied without knowing its class.
class ICloneable {
public:
    virtual ~ICloneable() = default;

    /// A copy that shares its parts with the original.
    virtual Ref<Object> clone() const = 0;
    /// A copy with parts of its own.
    virtual Ref<Object> cloneDeep() const = 0;
};

} // namespace brax
