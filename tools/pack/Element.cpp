/*
 * Reads an XML file into a tree of elements that know their file and line, and writes such a tree
 * back as XML. The parser reports byte offsets, which a converter turns into line numbers as it
 * walks the nodes in file order. Errors raised through an element carry its place.
 */
#include "pack/Element.hpp"

#include <fmt/format.h>

#include <pugixml.hpp>

#include "platform/io/Files.hpp"

namespace tools {

namespace {

// Bounds the recursion of convert. The root has depth 0, so depth 200 passes and 201 fails.
constexpr int MAX_DEPTH = 200;

/// Turns the nodes of one parsed file into elements, in the order of the file.
class Converter {
public:
    // Keeps only a view of the bytes, which must outlive the converter; the elements share one
    // copy of the path.
    Converter(const std::filesystem::path& file, std::string_view bytes)
        : mFile(std::make_shared<std::filesystem::path>(file)), mBytes(bytes) {}

    // Counts newlines onward from the previous call, so a file is scanned once. Offsets must not
    // go backwards: a smaller one gets the line already reached.
    Element at(std::ptrdiff_t offset) {
        for (; mOffset < std::min(offset, std::ssize(mBytes)); ++mOffset) mLine += mBytes[mOffset] == '\n';
        return {.file = mFile, .line = mLine};
    }

    Element convert(pugi::xml_node node, int depth = 0) {
        Element element = at(node.offset_debug());
        if (depth > MAX_DEPTH) element.fail("elements nest too deep");
        // Text nodes have no name, and the empty tag is what marks them as text later.
        element.tag = node.name();
        element.text = node.value();
        for (const pugi::xml_attribute attribute : node.attributes()) {
            // The parser lets repeated attributes through, and find would see just the first.
            if (element.find(attribute.name()))
                element.fail(fmt::format("the attribute \"{}\" is given twice", attribute.name()));
            element.attributes.push_back({attribute.name(), attribute.value()});
        }
        for (const pugi::xml_node child : node) element.children.push_back(convert(child, depth + 1));
        return element;
    }

private:
    platform::Ref<const std::filesystem::path> mFile;
    std::string_view mBytes;
    std::ptrdiff_t mOffset = 0;
    int mLine = 1;
};

void appendEscaped(std::string& xml, std::string_view text) {
    for (const char c : text) {
        switch (c) {
            case '&':
                xml += "&amp;";
                break;
            case '<':
                xml += "&lt;";
                break;
            case '>':
                xml += "&gt;";
                break;
            case '"':
                xml += "&quot;";
                break;
            default:
                xml += c;
        }
    }
}

} // namespace

Element Element::load(const std::filesystem::path& file) {
    const std::string bytes = platform::readFile(file);
    Converter converter(file, bytes);
    pugi::xml_document document;
    // Text made only of whitespace is kept, which the default options would drop. The parser works
    // on its own copy, so the bytes stay intact for counting lines.
    const auto result = document.load_buffer(
        bytes.data(), bytes.size(), pugi::parse_default | pugi::parse_ws_pcdata, pugi::encoding_utf8);
    if (!result) converter.at(result.offset).fail(fmt::format("malformed XML: {}", result.description()));
    // The parser accepts several root elements, so a second one is refused here.
    if (const pugi::xml_node second = document.document_element().next_sibling())
        converter.at(second.offset_debug()).fail("malformed XML: a second root element");
    return converter.convert(document.document_element());
}

// The result points into this element and lasts only as long as its attributes stay unchanged.
const std::string* Element::find(std::string_view name) const {
    for (const Attribute& attribute : attributes)
        if (attribute.name == name) return &attribute.value;
    return nullptr;
}

std::string Element::place() const {
    return fmt::format("{}:{}", file->string(), line);
}

void Element::fail(std::string_view message) const {
    throw platform::Error(fmt::format("{}: {}", place(), message));
}

void Element::failInside(const Element& parent) const {
    fail(fmt::format("{} is not allowed inside <{}>", isText() ? "text" : "<" + tag + ">", parent.tag));
}

// Blank text is left out, so whitespace between elements is lost. An element without children is
// written as a pair of tags.
void Element::appendXml(std::string& xml) const {
    if (isText()) return appendEscaped(xml, isBlank() ? "" : text);
    xml += "<" + tag;
    for (const Attribute& attribute : attributes) {
        xml += " " + attribute.name + "=\"";
        appendEscaped(xml, attribute.value);
        xml += '"';
    }
    xml += '>';
    for (const Element& child : children) child.appendXml(xml);
    xml += "</" + tag + ">";
}

} // namespace tools
