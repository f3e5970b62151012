/*
 * Checks an SVG tree once and then cuts self-contained drawings out of it. The constructor indexes
 * ids and styles, and next verifies that every reference leads to an indexed id; the later steps
 * rely on that. whole writes out the full tree, while group follows references from one group and
 * packs what they reach into a `<defs>`. The index holds pointers into mRoot, so the tree must not
 * change its elements afterwards.
 */
#include "pack/SvgDocument.hpp"

#include <fmt/format.h>

#include "pack/Attributes.hpp"
#include "pack/Words.hpp"

namespace tools {

namespace {

/// What would need a font, another file or a browser.
constexpr std::string_view REFUSED_TAGS[] = {"text",   "image",         "feImage",
                                             "script", "foreignObject", "include"};

std::string_view localName(std::string_view name) {
    // Without a colon rfind gives npos, and npos + 1 wraps to 0, which keeps the whole name.
    // "svg:image" becomes "image", so a prefix does not get a refused tag through.
    return name.substr(name.rfind(':') + 1);
}

// Finds each url(...) in a text, with or without quotes: "url(#a) url('#b')" adds "#a" and "#b".
// An empty one is added as an empty string, which checkReferences refuses for want of a '#'.
void appendUrls(std::string_view text, std::vector<std::string>& urls) {
    for (std::size_t start; (start = text.find("url(")) != std::string_view::npos;) {
        text.remove_prefix(start + 4);
        const auto words = split(text.substr(0, text.find(')')), "'\"");
        urls.push_back(words.empty() ? "" : words.front());
    }
}

/// What the element itself refers to, its children aside.
std::vector<std::string> urlsOf(const Element& element) {
    std::vector<std::string> urls;
    for (const auto& [name, value] : element.attributes) {
        // The ending covers both "href" and "xlink:href".
        if (name.ends_with("href")) urls.push_back(value);
        appendUrls(value, urls);
    }
    appendUrls(element.text, urls);
    // Not a real target: it lacks the '#', so checkReferences reports it as a reference to the
    // outside.
    if (element.text.find("@import") != std::string::npos) urls.emplace_back("@import");
    return urls;
}

// Compares addresses, not contents, so two equal elements in different places stay distinct.
bool holds(const Element& outer, const Element& inner) {
    return &outer == &inner ||
           std::ranges::any_of(outer.children, [&](const Element& child) { return holds(child, inner); });
}

std::string toXml(const Element& element) {
    std::string xml;
    element.appendXml(xml);
    return xml;
}

} // namespace

SvgDocument::SvgDocument(Element root) : mRoot(std::move(root)) {
    if (mRoot.tag != "svg") mRoot.fail("the root element should be <svg>");
    // Set on the root because group copies these attributes to every extract, which must parse as
    // a document by itself.
    if (!mRoot.find("xmlns")) mRoot.attributes.push_back({"xmlns", "http://www.w3.org/2000/svg"});
    if (!mRoot.find("xmlns:xlink"))
        mRoot.attributes.push_back({"xmlns:xlink", "http://www.w3.org/1999/xlink"});
    // The index must be complete before references are checked, since an element may refer to an
    // id that comes later.
    index(mRoot);
    checkReferences(mRoot);
}

void SvgDocument::index(const Element& element) {
    if (std::ranges::count(REFUSED_TAGS, localName(element.tag)) > 0)
        element.fail(fmt::format("a drawing cannot hold <{}>", element.tag));
    if (element.tag == "style") mStyles.push_back(&element);
    if (const std::string* id = element.find("id"); id && !mById.emplace(*id, &element).second)
        element.fail(fmt::format("the id \"{}\" is used twice", *id));
    for (const Element& child : element.children) index(child);
}

void SvgDocument::checkReferences(const Element& element) const {
    for (const std::string& url : urlsOf(element)) {
        if (!url.starts_with('#')) element.fail(fmt::format("\"{}\" refers outside the drawing", url));
        if (!mById.contains(url.substr(1))) element.fail(fmt::format("the drawing has no \"{}\"", url));
    }
    for (const Element& child : element.children) checkReferences(child);
}

void SvgDocument::collectReferences(const Element& element, std::vector<const Element*>& targets) const {
    for (const std::string& url : urlsOf(element)) {
        // The result of find needs no test, as the constructor has thrown if any reference lacked
        // its target.
        const Element* target = mById.find(url.substr(1))->second;
        // Adding each target once also ends the search when elements refer to each other in a
        // circle.
        if (std::ranges::count(targets, target) == 0) targets.push_back(target);
    }
    for (const Element& child : element.children) collectReferences(child, targets);
}

platform::Rectangle SvgDocument::viewBox() const {
    return Attributes(mRoot).required(&Attributes::box, "viewBox");
}

SvgDocument::Extract SvgDocument::whole() const {
    return {toXml(mRoot), viewBox()};
}

std::optional<SvgDocument::Extract> SvgDocument::group(std::string_view id) const {
    const auto found = std::ranges::find_if(
        mRoot.children, [&](const Element& child) { return child.find("id") && *child.find("id") == id; });
    if (found == mRoot.children.end()) return {};

    // Only the definitions in use are kept, because each drawing is parsed by itself.
    std::vector<const Element*> needed = mStyles;
    needed.push_back(&*found);
    // The list grows while it is walked, so that references of references are followed too. The
    // loop goes by index because push_back can invalidate iterators.
    for (std::size_t i = 0; i < needed.size(); ++i) collectReferences(*needed[i], needed);

    Element defs{"defs"};
    for (const Element* element : needed) {
        // An element inside another needed one is already written with it. A second copy in
        // `<defs>` would repeat its id.
        const auto isAround = [&](const Element* other) {
            return other != element && holds(*other, *element);
        };
        if (element != &*found && std::ranges::none_of(needed, isAround)) defs.children.push_back(*element);
    }
    // A group may bring its own box in data-box; otherwise it takes that of the file.
    const auto box = Attributes(*found).box("data-box");
    return Extract{toXml({"svg", mRoot.attributes, {std::move(defs), *found}}), box ? *box : viewBox()};
}

} // namespace tools
