#pragma once

#include <functional>

#include "pack/Element.hpp"
#include "pack/Expression.hpp"

namespace tools {

/// Visits what an element holds once `if` and `<repeat>` have had their say, each item with the variables
/// that it sees.
void forEachItem(const Element& parent, const Scope& scope,
                 const std::function<void(const Element&, const Scope&)>& visit);

/// The element without its children and its `if`, and with every `${...}` worked out.
Element resolved(const Element& element, const Scope& scope);

} // namespace tools
