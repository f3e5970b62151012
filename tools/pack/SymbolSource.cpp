/*
 * Holds a symbol with its declared parameters and turns the arguments of a placement into a scope
 * of variables. The constructor parses the params attribute once, and bind can then run for any
 * number of placements, as it leaves the source unchanged. The element is kept by pointer and must
 * outlive this object.
 */
#include "pack/SymbolSource.hpp"

#include <fmt/format.h>

#include "pack/Words.hpp"

namespace tools {

SymbolSource::SymbolSource(const Element& element, Scope outer)
    : mElement(&element), mOuter(std::move(outer)) {
    Attributes attributes(element);
    const std::string name = attributes.required("name");
    mName = element.blame([&] { return substitute(name, mOuter); });

    for (const std::string& declaration : split(attributes.text("params").value_or(""), ";")) {
        // In "size=4; color" the first parameter falls back to "4". The second has no '=', so it
        // has no fallback and makes the symbol a template.
        const std::size_t equals = declaration.find('=');
        Parameter parameter{std::string(trimmed(declaration.substr(0, equals)))};
        if (!isIdentifier(parameter.name))
            element.fail(fmt::format("\"{}\" cannot name a parameter", parameter.name));
        if (equals != std::string::npos) parameter.fallback = trimmed(declaration.substr(equals + 1));
        mParameters.push_back(std::move(parameter));
    }
}

bool SymbolSource::isTemplate() const {
    return !std::ranges::all_of(mParameters, [](const Parameter& p) { return p.fallback.has_value(); });
}

Scope SymbolSource::bind(Attributes& arguments) const {
    Scope scope = mOuter;
    // Declaration order matters: a default sees the outer variables and the parameters before it.
    // With "w=2; h=${w}" and an argument w="5", h becomes "5" as well.
    for (const Parameter& parameter : mParameters) {
        auto value = arguments.text(parameter.name);
        if (!value && !parameter.fallback)
            arguments.element().fail(fmt::format("{} needs the parameter \"{}\"", mName, parameter.name));
        if (!value) value = mElement->blame([&] { return substitute(*parameter.fallback, scope); });
        scope[parameter.name] = *value;
    }
    return scope;
}

} // namespace tools
