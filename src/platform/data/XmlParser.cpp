/*
 * Parses a document in two stages: pugixml builds a tree with references left unresolved, then a
 * recursive walk checks that tree and copies it into `Xml` nodes. Size and characters are checked
 * beforehand. During the walk `moveTo` keeps the current line, which goes into new nodes and error
 * messages, and `mUris` keeps the namespace declarations in scope. Flaws end in `fail`, which
 * throws. The counters are not reset, so a parser serves for one call of `parse`.
 */
#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <pugixml.hpp>
#include <set>

#include "platform/data/Errors.hpp"
#include "platform/data/Strings.hpp"
#include "platform/data/XmlCharacters.hpp"
#include "platform/data/XmlNode.hpp"

namespace platform {

/// Turns text into `Xml` nodes. It resolves namespaces, and refuses the flaws that pugixml lets pass.
class XmlParser {
public:
    explicit XmlParser(std::string_view text) : mText(text) {}

    Xml parse() {
        if (mText.size() > MAX_LENGTH) fail("the document is too large");
        if (const auto offset = findIllegalXmlCharacter(mText)) {
            // `fail` reports the current line, so the position has to be moved to the flaw first.
            moveTo(static_cast<std::ptrdiff_t>(*offset));
            fail("a control character, or text that is not UTF-8");
        }

        pugi::xml_document document;
        const auto result = document.load_buffer(mText.data(), mText.size(), OPTIONS, pugi::encoding_utf8);
        if (!result) {
            moveTo(result.offset);
            fail(toLowerCase(result.description()));
        }
        return rootOf(document);
    }

private:
    using Node = Xml::Node;

    /// All that has to be checked is kept, and references are left as they are written.
    static constexpr unsigned OPTIONS = pugi::parse_cdata | pugi::parse_eol | pugi::parse_wconv_attribute |
                                        pugi::parse_comments | pugi::parse_declaration | pugi::parse_doctype |
                                        pugi::parse_fragment;
    static constexpr std::size_t MAX_LENGTH = std::size_t{16} << 20;
    static constexpr std::size_t MAX_NODES = 200'000;
    /// Every node holds a copy of its URI.
    static constexpr std::size_t MAX_URI_LENGTH = 512;

    // Parsing as a fragment makes pugixml accept top-level text and a missing root, so the rules
    // for the top level are enforced here.
    Xml rootOf(const pugi::xml_document& document) {
        Xml root;
        for (const pugi::xml_node& node : document.children()) {
            moveTo(node.offset_debug());
            if (node.type() == pugi::node_comment) {
                checkComment(node);
            } else if (node.type() == pugi::node_declaration) {
                // Anything before it counts, even a comment; a second declaration fails the same
                // way.
                if (node.previous_sibling()) fail("the declaration does not come first");
            } else if (node.type() == pugi::node_doctype && !root) {
                // With no entities declared, the built-in names and character numbers are all that
                // `resolveXmlReferences` has to know. A doctype after the root misses this branch
                // and is refused by the next one.
                if (std::string_view(node.value()).find("<!ENTITY") != mText.npos)
                    fail("entities are not allowed");
            } else if (node.type() != pugi::node_element || root) {
                fail("content outside the root element");
            } else {
                root = convertElement(node, 1);
            }
        }
        if (!root) fail("no root element");
        return root;
    }

    Xml convertElement(const pugi::xml_node& source, int depth) {
        moveTo(source.offset_debug());
        // The root has depth 1, so 256 levels pass and the 257th fails. This also bounds the
        // recursion.
        if (depth > Xml::MAX_DEPTH) fail("elements are nested too deeply");

        // Must come before any name is resolved, because an element may use a prefix that it
        // declares itself.
        const std::vector<std::string> declared = declareNamespaces(source);
        const Ref<Node> element = namedNode(Node::Kind::ELEMENT, source.name());
        for (const pugi::xml_attribute& attribute : source.attributes()) {
            // Namespace declarations act through `mUris` and do not appear among the attributes.
            if (declaredPrefix(attribute.name())) continue;
            const Ref<Node> node = namedNode(Node::Kind::ATTRIBUTE, attribute.name());
            node->text = valueOf(attribute);
            element->attributes.push_back(Xml(node));
        }
        for (const pugi::xml_node& child : source.children()) {
            if (child.type() == pugi::node_element)
                element->children.push_back(convertElement(child, depth + 1));
            else if (child.type() == pugi::node_comment)
                checkComment(child);
            else
                addText(*element, child);
        }
        // Ends the scope of this element's declarations, so that siblings see the outer ones
        // again. A failure skips this, but it also ends the parse.
        for (const std::string& prefix : declared) mUris[prefix].pop_back();
        return Xml(element);
    }

    void addText(Node& element, const pugi::xml_node& source) {
        moveTo(source.offset_debug());
        std::string text = source.value();
        // CDATA is taken literally, neither resolved nor trimmed. Plain text is trimmed after
        // resolving, so edge spaces written as references go too.
        if (source.type() != pugi::node_cdata) text = std::string(trimmed(resolved(text, "]]>")));
        // Blank text between elements ends here, creates no node and does not count towards the
        // limit.
        if (text.empty()) return;
        const Ref<Node> node = newNode(Node::Kind::TEXT);
        node->text = std::move(text);
        element.children.push_back(Xml(node));
    }

    std::string valueOf(const pugi::xml_attribute& attribute) const {
        return resolved(attribute.value(), "<");
    }

    /// The text that the markup stands for, in a place where `forbidden` may not be written.
    std::string resolved(std::string_view markup, std::string_view forbidden) const {
        // Looks at the markup before references are resolved, so an attribute may contain "&lt;"
        // but not a literal "<".
        if (markup.find(forbidden) != markup.npos) fail(fmt::format("a stray \"{}\"", forbidden));
        auto text = resolveXmlReferences(markup);
        if (!text) fail("an \"&\" that begins no known reference");
        return std::move(*text);
    }

    void checkComment(const pugi::xml_node& comment) {
        moveTo(comment.offset_debug());
        const std::string_view text = comment.value();
        // A final "-" would run into the closing marker and form "--" there.
        if (text.find("--") != text.npos || text.ends_with('-')) fail("\"--\" inside a comment");
    }

    // Gives "" for "xmlns", "p" for "xmlns:p" and nothing for an ordinary attribute.
    static std::optional<std::string> declaredPrefix(std::string_view attributeName) {
        if (attributeName == "xmlns") return "";
        if (attributeName.starts_with("xmlns:")) return std::string(attributeName.substr(6));
        return std::nullopt;
    }

    // Pushes each declaration on top of the outer ones for its prefix and returns the prefixes,
    // which the caller must pop once the element is done. An empty default declaration pushes "",
    // which takes unprefixed elements inside out of any namespace.
    std::vector<std::string> declareNamespaces(const pugi::xml_node& element) {
        std::set<std::string_view> names;
        std::vector<std::string> prefixes;
        for (const pugi::xml_attribute& attribute : element.attributes()) {
            if (!names.insert(attribute.name()).second)
                fail(fmt::format("{} is given twice", attribute.name()));
            if (const auto prefix = declaredPrefix(attribute.name())) {
                // The size is that of the resolved URI just added, in bytes, not the number of
                // declarations.
                if (mUris[*prefix].emplace_back(valueOf(attribute)).size() > MAX_URI_LENGTH)
                    fail("a namespace is too long");
                prefixes.push_back(*prefix);
            }
        }
        return prefixes;
    }

    Ref<Node> namedNode(Node::Kind kind, std::string_view qualifiedName) {
        const Ref<Node> node = newNode(kind);
        const std::size_t colon = qualifiedName.find(':');
        // Without a colon, npos + 1 wraps to 0 and the whole name is kept. "a:b" gives the name
        // "b" and the prefix "a", while ":b", "a:" and "a:b:c" fail below.
        node->name = qualifiedName.substr(colon + 1);
        if (colon == 0 || node->name.empty() || colon != qualifiedName.rfind(':')) fail("a malformed name");
        if (colon != qualifiedName.npos) node->prefix = qualifiedName.substr(0, colon);

        // The default namespace does not reach attributes.
        if (kind == Node::Kind::ELEMENT || !node->prefix.empty()) {
            // An unknown prefix gets an empty list here, and one whose scope has ended has an
            // empty list too, so both count as undeclared. The default prefix starts with "" and
            // is never empty.
            const auto& uris = mUris[node->prefix];
            if (uris.empty()) fail("the prefix " + node->prefix + " is not declared");
            node->uri = uris.back();
        }
        return node;
    }

    Ref<Node> newNode(Node::Kind kind) {
        // Elements, attributes and text nodes all count, so 200,000 pass and the next one fails.
        if (++mNodeCount > MAX_NODES) fail("the document is too large");
        const auto node = make<Node>(kind);
        // The line of the last `moveTo`, which for an attribute is that of its element.
        node->line = mLine;
        return node;
    }

    /// Nodes are met in document order, so the lines are counted only once.
    void moveTo(std::ptrdiff_t offset) {
        for (; mOffset < std::min(offset, std::ssize(mText)); ++mOffset) mLine += mText[mOffset] == '\n';
    }

    [[noreturn]] void fail(const std::string& flaw) const {
        throw FormatError(fmt::format("Malformed XML in line {}: {}.", mLine, flaw));
    }

    // Only a view, so the text must outlive the parser.
    std::string_view mText;
    std::ptrdiff_t mOffset = 0;
    int mLine = 1;
    std::size_t mNodeCount = 0;
    /// For each prefix, the declarations in scope, the innermost last.
    std::map<std::string, std::vector<std::string>> mUris{{"", {""}},
                                                          {"xml", {"http://www.w3.org/XML/1998/namespace"}}};
};

Xml Xml::parse(std::string_view text) {
    return XmlParser(text).parse();
}

} // namespace platform
