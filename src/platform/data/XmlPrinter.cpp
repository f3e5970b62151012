#include <map>
#include <pugixml.hpp>
#include <sstream>

#include "platform/data/Errors.hpp"
#include "platform/data/Strings.hpp"
#include "platform/data/Xml.hpp"

namespace platform {

namespace {

/// The URI that each prefix stands for at some place in a document.
using Scope = std::map<std::string, std::string>;

/// The name with its prefix, which is declared on `target` unless it is in scope.
std::string qualify(const Xml& node, const std::string& prefix, pugi::xml_node target, Scope& scope) {
    if (scope[prefix] != node.uri()) {
        scope[prefix] = node.uri();
        target.append_attribute((prefix.empty() ? "xmlns" : "xmlns:" + prefix).c_str()) = node.uri().c_str();
    }
    return prefix.empty() ? node.name() : prefix + ":" + node.name();
}

/// An attribute in a namespace needs a prefix, and one that means nothing else here.
std::string prefixOfAttribute(const Xml& attribute, Scope& scope) {
    std::string prefix = attribute.ns().prefix.value_or("");
    for (int i = 1; prefix.empty() || !(scope[prefix].empty() || scope[prefix] == attribute.uri()); ++i)
        prefix = "ns" + std::to_string(i);
    return prefix;
}

void append(const Xml& node, pugi::xml_node parent, Scope scope, int depth) {
    if (!node.isElement()) {
        parent.append_child(pugi::node_pcdata).set_value(node.text().c_str());
        return;
    }
    if (depth > Xml::MAX_DEPTH) throw FormatError("The XML is nested too deeply to be written.");

    pugi::xml_node target = parent.append_child();
    target.set_name(qualify(node, node.ns().prefix.value_or(""), target, scope).c_str());
    for (const Xml& attribute : node.attributes()) {
        const std::string name = attribute.uri().empty()
                                     ? attribute.name()
                                     : qualify(attribute, prefixOfAttribute(attribute, scope), target, scope);
        target.append_attribute(name.c_str()) = attribute.text().c_str();
    }
    for (const Xml& child : node.children()) append(child, target, scope, depth + 1);
}

} // namespace

std::string Xml::toXMLString() const {
    pugi::xml_document document;
    append(*this, document, {}, 1);
    std::ostringstream text;
    document.save(text, "  ", pugi::format_indent | pugi::format_no_declaration, pugi::encoding_utf8);
    return std::string(trimmed(text.str()));
}

} // namespace platform
