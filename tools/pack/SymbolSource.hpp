#pragma once

#include "pack/Attributes.hpp"
#include "pack/Expression.hpp"

namespace tools {

/// A `<symbol>` as it is written, before its parameters have values.
class SymbolSource {
public:
    /// `outer` holds the variables of the repeats around it.
    SymbolSource(const Element& element, Scope outer);

    const std::string& name() const { return mName; }
    const Element& element() const { return *mElement; }
    /// Whether a parameter lacks a default.
    bool isTemplate() const;

    /// Takes the values of its parameters from the attributes that name them.
    Scope bind(Attributes& arguments) const;

private:
    struct Parameter {
        std::string name;
        std::optional<std::string> fallback;
    };

    const Element* mElement;
    Scope mOuter;
    std::string mName;
    std::vector<Parameter> mParameters;
};

} // namespace tools
