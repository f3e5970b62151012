#pragma once

#include <map>

#include "platform/art/Definition.hpp"

namespace platform {

/// A set of classes by name. Where a name is defined twice, in one domain or in a parent and its child, the
/// definition that was there first holds.
class CodeDomain {
public:
    /// The program's own: its described classes, and the libraries that were loaded into it.
    static const Ref<CodeDomain>& current();

    explicit CodeDomain(Ref<const CodeDomain> parent = nullptr) : mParent(std::move(parent)) {}

    /// The domain knows the definition for as long as its library keeps it.
    void define(const Ref<Definition>& definition);
    /// Null for a name that it lacks.
    Ref<Definition> find(std::string_view name) const;

private:
    Ref<const CodeDomain> mParent;
    std::map<std::string, Weak<Definition>, std::less<>> mDefinitions;
};

} // namespace platform
