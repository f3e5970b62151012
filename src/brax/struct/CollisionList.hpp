#pragma once

#include "platform/data/Array.hpp"

namespace brax {

/// The values that were added to a map under one key with `MapCollision::ADD`, in order.
class CollisionList : public platform::Array {
public:
    using Array::Array;
};

} // namespace brax
