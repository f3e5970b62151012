#pragma once

#include "brax/struct/BasicList.hpp"

namespace brax {

/// The strict list. An index beyond its end is a `RangeError`, and its length may be fixed.
template <class T = Value>
using VectorList = BasicList<T, ListKind::VECTOR>;

} // namespace brax
