#pragma once

#include "brax/struct/BasicList.hpp"

namespace brax {

/// The everyday list. Reading beyond its end gives no item; writing there lengthens it.
template <class T = Value>
using List = BasicList<T, ListKind::LIST>;

} // namespace brax
