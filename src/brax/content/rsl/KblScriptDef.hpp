#pragma once

#include "brax/Base.hpp"

namespace brax {

/// One class of a code library.
class KblScriptDef : public Object {
public:
    static void describe(ClassBuilder<KblScriptDef>& type);

    explicit KblScriptDef(std::string name = "") : name(std::move(name)) {}

    /// "a.b::Cube" for the name "a/b/Cube", and "::Dial" for "Dial".
    std::string qualifiedName() const;

    /// The packages and the class, joined by "/".
    std::string name;
};

} // namespace brax
