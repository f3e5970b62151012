#pragma once

#include "platform/data/Value.hpp"

namespace platform {

/// JSON text to and from values.
class Json {
public:
    static constexpr int MAX_DEPTH = 128;

    /// Objects become `PlainObject`s and arrays `Array`s. Malformed or too deep text is a `FormatError`.
    static Value parse(std::string_view text);

    /// Compact text. Absent members are left out; an object of a described class gives its properties.
    static std::string stringify(const Value& value);
};

} // namespace platform
