/*
 * Goes over the document twice: first to collect the targets of references and look for a style
 * sheet, then to rename `opacity` attributes from the root down. A document with a `style` element
 * is left as it is, since its rules may set paint that the attributes do not show.
 */
#include "platform/display/SvgOpacity.hpp"

#include <set>

namespace platform {

namespace {

constexpr std::string_view SHAPES[] = {"rect", "circle", "ellipse", "line", "polyline", "polygon", "path"};
/// With one of these the paint is more than its own two attributes say.
constexpr const char* COMPLICATIONS[] = {"style",  "fill-opacity", "stroke-opacity", "filter",
                                         "marker", "marker-start", "marker-mid",     "marker-end"};

/// What an element inherits.
struct Paint {
    // These are SVG's initial values: filled, not stroked.
    bool fills = true;
    bool strokes = false;
};

// `paint` is passed by value, so what an element sets reaches its descendants but not its
// siblings.
void fold(pugi::xml_node node, Paint paint, const std::set<std::string>& reused) {
    // What is used elsewhere inherits its paint from there.
    if (reused.contains(std::string("#") + node.attribute("id").value())) return;
    // Leaves out the whole subtree, because the children may inherit from these attributes.
    if (std::ranges::any_of(COMPLICATIONS, [&](const char* name) { return !node.attribute(name).empty(); }))
        return;
    if (const auto fill = node.attribute("fill")) paint.fills = std::string_view(fill.value()) != "none";
    if (const auto stroke = node.attribute("stroke"))
        paint.strokes = std::string_view(stroke.value()) != "none";

    // With `fill="none" stroke="red" opacity="0.5"`, the last becomes `stroke-opacity="0.5"`. A
    // shape with both paints keeps its `opacity`, since fill and stroke overlap and would show
    // through each other. Without the attribute, the renaming does nothing.
    if (paint.fills != paint.strokes && std::ranges::count(SHAPES, node.name()) > 0)
        node.attribute("opacity").set_name(paint.fills ? "fill-opacity" : "stroke-opacity");
    for (const pugi::xml_node child : node.children()) fold(child, paint, reused);
}

} // namespace

void foldOpacityIntoPaint(pugi::xml_node root) {
    std::set<std::string> reused;
    const auto styleSheet = root.find_node([&](pugi::xml_node node) {
        // The values keep their leading "#", which is why `fold` puts one before the id.
        for (const char* name : {"href", "xlink:href"}) reused.insert(node.attribute(name).value());
        return std::string_view(node.name()) == "style";
    });
    if (!styleSheet) fold(root, {}, reused);
}

} // namespace platform
