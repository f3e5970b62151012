/*
 * Defines the one node type behind `Xml` handles, used alike for elements, attributes and text,
 * with `kind` telling them apart.
 */
#pragma once

#include "platform/data/Xml.hpp"

namespace platform {

/// What an `Xml` handle names.
struct Xml::Node : Object {
    enum class Kind { ELEMENT, ATTRIBUTE, TEXT };

    static void describe(ClassBuilder<Node>& type);

    explicit Node(Kind kind = Kind::TEXT, std::string name = {}, std::string text = {})
        : kind(kind), name(std::move(name)), text(std::move(text)) {}

    std::string toString() const override;

    Kind kind;
    std::string name;
    // The value of an attribute or text node; an element keeps its text in child nodes.
    std::string text;
    std::string prefix;
    std::string uri;
    int line = 0;
    std::vector<Xml> attributes;
    std::vector<Xml> children;
};

} // namespace platform
