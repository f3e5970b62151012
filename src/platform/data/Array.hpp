#pragma once

#include "platform/data/PlainObject.hpp"

namespace platform {

/// A sequence of values, which may have named members besides. An empty position holds the absent value.
class Array : public PlainObject {
public:
    static void describe(ClassBuilder<Array>& type);

    explicit Array(std::vector<Value> items = {}) : items(std::move(items)) {}

    /// The items' texts joined by ","; null gives the empty text.
    std::string toString() const override;

    std::vector<Value> items;
};

} // namespace platform
