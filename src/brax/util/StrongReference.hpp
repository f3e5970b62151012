#pragma once

#include "brax/Base.hpp"
#include "platform/data/Value.hpp"

namespace brax {

/// A box around one value.
class StrongReference : public Object {
public:
    explicit StrongReference(Value value) : value(std::move(value)) {}

    std::string toString() const override { return value.toString(); }

    Value value;
};

} // namespace brax
