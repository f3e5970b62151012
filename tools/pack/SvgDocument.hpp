#pragma once

#include <map>

#include "pack/Element.hpp"
#include "platform/geom/Rectangle.hpp"

namespace tools {

/// The SVG of a file, or of a drawing written in place, checked to need nothing from outside itself.
class SvgDocument {
public:
    /// A document of its own for one drawing.
    struct Extract {
        std::string svg;
        platform::Rectangle box;
    };

    explicit SvgDocument(Element root);
    SvgDocument(const SvgDocument&) = delete;
    SvgDocument& operator=(const SvgDocument&) = delete;

    Extract whole() const;
    /// One top-level group, with the styles of the file and all that the group refers to.
    std::optional<Extract> group(std::string_view id) const;

private:
    void index(const Element& element);
    void checkReferences(const Element& element) const;
    void collectReferences(const Element& element, std::vector<const Element*>& targets) const;
    platform::Rectangle viewBox() const;

    Element mRoot;
    std::map<std::string, const Element*, std::less<>> mById;
    std::vector<const Element*> mStyles;
};

} // namespace tools
