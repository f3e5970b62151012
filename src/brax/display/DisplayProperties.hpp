#pragma once

#include "brax/Base.hpp"

namespace brax {

/// Sets a property that is named at run time: a display object's own ("x", "alpha", "visible"...), one that
/// the object's class declares, or a member of a plain object. False when it has none of that name.
bool setNamedProperty(Object& object, std::string_view name, const Value& value);

} // namespace brax
