#pragma once

#include "platform/data/ClassRef.hpp"

namespace platform {

/// A point or a rectangle inside a `Value`.
template <class T>
class Boxed : public Object {
public:
    static void describe(ClassBuilder<Boxed>& type);

    explicit Boxed(T value = {}) : value(value) {}

    T value;
};

} // namespace platform
