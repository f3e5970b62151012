/*
 * Implements the `Xml` handle, whose copies share one node, so a change through one handle shows
 * through the others. Reads go through `node()`, which puts a constant empty node in place of a
 * missing one, so chained lookups need no null tests. Changes to attributes and children go
 * through `editableElement()`, which throws unless the handle names an element. Lookups compare
 * local name and URI together and leave the prefix out.
 */
#include "platform/data/Xml.hpp"

#include <algorithm>

#include "platform/data/ClassBuilder.hpp"
#include "platform/data/Errors.hpp"
#include "platform/data/XmlNode.hpp"

namespace platform {

namespace {

// The views are captured, not their text, so the strings must outlive the predicate. An empty name
// matches nothing, not even text nodes, whose names are empty.
auto named(std::string_view name, std::string_view uri) {
    return [=](const Xml& node) { return !name.empty() && node.name() == name && node.uri() == uri; };
}

Xml firstNamed(const std::vector<Xml>& nodes, std::string_view name, std::string_view uri) {
    const auto found = std::ranges::find_if(nodes, named(name, uri));
    return found == nodes.end() ? Xml() : *found;
}

void replaceOrAppend(std::vector<Xml>& nodes, Xml node) {
    // The predicate looks into the strings of `node`, so `node` may be moved only after the
    // search.
    const auto found = std::ranges::find_if(nodes, named(node.name(), node.uri()));
    if (found == nodes.end())
        nodes.push_back(std::move(node));
    else
        *found = std::move(node);
}

} // namespace

void Xml::Node::describe(ClassBuilder<Node>& type) {
    type.name("XML");
}

std::string Xml::Node::toString() const {
    // The handle needs a non-const node, but `toString` only reads it.
    return Xml(refTo(const_cast<Node*>(this))).toString();
}

Xml Xml::element(std::string name, const Namespace& ns) {
    Xml made(make<Node>(Node::Kind::ELEMENT, std::move(name)));
    made.setNamespace(ns);
    return made;
}

Xml Xml::textNode(std::string text) {
    return Xml(make<Node>(Node::Kind::TEXT, "", std::move(text)));
}

bool Xml::isElement() const {
    return node().kind == Node::Kind::ELEMENT;
}

const std::string& Xml::name() const {
    return node().name;
}

Namespace Xml::ns() const {
    // With a URI, the prefix is always set, if only to the empty text; without one, both parts are
    // absent.
    return uri().empty() ? Namespace() : Namespace{node().prefix, uri()};
}

const std::string& Xml::uri() const {
    return node().uri;
}

int Xml::line() const {
    return node().line;
}

std::string Xml::text() const {
    std::string joined = node().text;
    // Takes the child's own text and does not descend: an element with the text "x", a child
    // element around "y" and the text "z" gives "xz".
    for (const Xml& child : children()) joined += child.node().text;
    return joined;
}

const std::vector<Xml>& Xml::children() const {
    return node().children;
}

std::vector<Xml> Xml::elements() const {
    std::vector<Xml> found;
    std::ranges::copy_if(children(), std::back_inserter(found), &Xml::isElement);
    return found;
}

std::vector<Xml> Xml::elements(std::string_view name, std::string_view uri) const {
    std::vector<Xml> found;
    std::ranges::copy_if(children(), std::back_inserter(found), named(name, uri));
    return found;
}

Xml Xml::child(std::string_view name, std::string_view uri) const {
    return firstNamed(children(), name, uri);
}

const std::vector<Xml>& Xml::attributes() const {
    return node().attributes;
}

Xml Xml::attribute(std::string_view name, std::string_view uri) const {
    return firstNamed(attributes(), name, uri);
}

void Xml::setNamespace(const Namespace& ns) {
    if (!mNode) throw TypeError("There is no XML node to put into a namespace.");
    mNode->uri = ns.uri.value_or("");
    // Without a URI the prefix is dropped too, since it would stand for nothing.
    mNode->prefix = mNode->uri.empty() ? "" : ns.prefix.value_or("");
}

void Xml::setAttribute(std::string name, std::string value, const Namespace& ns) {
    Xml attribute(make<Node>(Node::Kind::ATTRIBUTE, std::move(name), std::move(value)));
    attribute.setNamespace(ns);
    // A replaced attribute is a new node, so handles on the former one keep the old value.
    replaceOrAppend(editableElement().attributes, std::move(attribute));
}

Xml Xml::appendChild(Xml child) {
    // An element is added as the same node, not as a copy. Anything else becomes a new text node,
    // so use the returned handle to reach what was really added.
    return editableElement().children.emplace_back(child.isElement() ? child : textNode(child.text()));
}

void Xml::appendText(std::string text) {
    if (!text.empty()) appendChild(textNode(std::move(text)));
}

void Xml::setChild(Xml element) {
    replaceOrAppend(editableElement().children, std::move(element));
}

std::string Xml::toString() const {
    // An element that holds only text, or nothing, gives its bare text without any markup.
    return std::ranges::any_of(children(), &Xml::isElement) ? toXMLString() : text();
}

Value Xml::toValue() const {
    return mNode;
}

Xml Xml::fromValue(const Value& value) {
    const auto held = value.as<Node>();
    // Null also throws here, but `Value::to` turns it into an empty handle before calling this.
    if (!held) throw TypeError("Cannot convert " + value.classRef().localName() + " to XML.");
    return Xml(held);
}

ClassRef Xml::valueClass() {
    return classOf<Node>();
}

const Xml::Node& Xml::node() const {
    // The default node is a text node with empty fields. It is static, so references that the
    // getters return from it stay valid.
    static const Node nothing;
    return mNode ? *mNode : nothing;
}

Xml::Node& Xml::editableElement() {
    // An empty handle is no element either, so this test also guards the dereference below.
    if (!isElement()) throw TypeError("Only an XML element has attributes and children.");
    return *mNode;
}

} // namespace platform
