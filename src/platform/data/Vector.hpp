#pragma once

#include "platform/data/Array.hpp"

namespace platform {

/// A sequence of values of one kind, whose length may be fixed.
class Vector : public Array {
public:
    /// In the order of their AMF3 markers.
    enum class Holds { INT, UINT, NUMBER, OBJECT };

    static void describe(ClassBuilder<Vector>& type);

    using Array::Array;

    Holds holds = Holds::OBJECT;
    /// The alias of the class of the objects; empty for any.
    std::string itemAlias;
    bool fixed = false;
};

} // namespace platform
