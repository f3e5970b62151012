/*
 * Unrolls `<repeat>` and weighs `if` while walking the children of an element. forEachItem hands
 * each remaining item to the visitor in written order, together with the scope that holds for it;
 * the item itself is still unresolved, and resolved can substitute its variables.
 */
#include "pack/Repetition.hpp"

#include "pack/Attributes.hpp"
#include "pack/Words.hpp"

namespace tools {

namespace {

constexpr int MAX_REPEATS = 10'000;

// An `if` is false when it works out to blank, "0" or "false"; other texts, such as "no", are
// true. On a `<repeat>` it is weighed once, before the loop variable exists.
bool isWanted(const Element& element, const Scope& scope) {
    const std::string* condition = element.find("if");
    if (!condition) return true;
    const std::string value = element.blame([&] { return substitute(*condition, scope); });
    return !trimmed(value).empty() && value != "0" && value != "false";
}

std::vector<std::string> valuesOf(Attributes& repeat) {
    if (const auto words = repeat.text("in")) return split(*words);
    const int first = repeat.required(&Attributes::integer, "from");
    const int last = repeat.required(&Attributes::integer, "to");
    // Both ends count, so 1 to 10000 has a difference of 9999 and just passes. A last value below
    // the first gives no repeats.
    if (last - first >= MAX_REPEATS) repeat.element().fail("too many repeats");
    std::vector<std::string> values;
    for (int i = first; i <= last; ++i) values.push_back(std::to_string(i));
    return values;
}

} // namespace

void forEachItem(const Element& parent, const Scope& scope,
                 const std::function<void(const Element&, const Scope&)>& visit) {
    for (const Element& child : parent.children) {
        if (!isWanted(child, scope)) continue;
        if (child.tag != "repeat") {
            visit(child, scope);
            continue;
        }
        const Element repeat = resolved(child, scope);
        Attributes attributes(repeat);
        const std::string variable = attributes.required("var");
        if (!isIdentifier(variable)) repeat.fail("\"" + variable + "\" cannot name a variable");
        const auto values = valuesOf(attributes);
        attributes.finish();

        // A copy, so the variable hides an outer one of the same name inside the repeat and is
        // gone after it.
        Scope inner = scope;
        for (const std::string& value : values) {
            inner[variable] = value;
            // Descends into child, because the resolved copy carries no children.
            forEachItem(child, inner, visit);
        }
    }
}

Element resolved(const Element& element, const Scope& scope) {
    return element.blame([&] {
        Element copy{element.tag, {}, {}, substitute(element.text, scope), element.file, element.line};
        // The condition is dropped unevaluated, as isWanted deals with it.
        for (const auto& [name, value] : element.attributes)
            if (name != "if") copy.attributes.push_back({name, substitute(value, scope)});
        return copy;
    });
}

} // namespace tools
