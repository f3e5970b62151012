#pragma once

#include "platform/data/Value.hpp"

namespace platform {

/// A table with keys of any kind, as stored data may hold one.
class Dictionary : public Object {
public:
    std::vector<std::pair<Value, Value>> entries;
    bool weakKeys = false;
};

} // namespace platform
