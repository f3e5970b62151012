#pragma once

#include "platform/data/Value.hpp"

namespace platform {

/// An XML namespace. The URI identifies it; the prefix is only how it is written.
struct Namespace {
    std::optional<std::string> prefix;
    std::optional<std::string> uri;

    friend bool operator==(const Namespace&, const Namespace&) = default;
};

/// A handle on an element, an attribute or a text node, or on nothing. Copies name the same node, and
/// reading from nothing gives nothing, so lookups can be chained.
///
/// Names are local names. Where a lookup takes a URI, the empty one means "in no namespace".
class Xml {
public:
    static constexpr int MAX_DEPTH = 256;

    Xml() = default;

    /// The root element. Text is trimmed; comments and processing instructions are dropped. Text that is
    /// not well-formed, declares entities or is nested too deeply is a `FormatError` that names the line.
    static Xml parse(std::string_view text);
    static Xml element(std::string name, const Namespace& ns = {});
    static Xml textNode(std::string text);

    explicit operator bool() const { return mNode != nullptr; }
    friend bool operator==(const Xml&, const Xml&) = default;

    bool isElement() const;
    const std::string& name() const;
    Namespace ns() const;
    /// The URI of the namespace, or the empty text.
    const std::string& uri() const;
    /// Where a parsed node stood, from 1; 0 for a node that code made.
    int line() const;

    /// The text of an attribute or text node; for an element, its own text nodes joined.
    std::string text() const;

    /// Elements and text nodes, in document order.
    const std::vector<Xml>& children() const;
    std::vector<Xml> elements() const;
    std::vector<Xml> elements(std::string_view name, std::string_view uri = {}) const;
    /// The first child element of that name.
    Xml child(std::string_view name, std::string_view uri = {}) const;

    const std::vector<Xml>& attributes() const;
    /// The attribute's node; its `text()` is the value.
    Xml attribute(std::string_view name, std::string_view uri = {}) const;

    void setNamespace(const Namespace& ns);
    void setAttribute(std::string name, std::string value, const Namespace& ns = {});
    /// Returns the child.
    Xml appendChild(Xml child);
    void appendText(std::string text);
    /// Puts an element in the place of the first child of its name, or else after the last child.
    void setChild(Xml element);

    /// The markup, indented.
    std::string toXMLString() const;
    /// The text of a node without child elements, else the markup.
    std::string toString() const;

    Value toValue() const;
    static Xml fromValue(const Value& value);
    static ClassRef valueClass();

private:
    struct Node;
    friend class XmlParser;

    explicit Xml(Ref<Node> node) : mNode(std::move(node)) {}
    const Node& node() const;
    Node& editableElement();

    Ref<Node> mNode;
};

} // namespace platform
