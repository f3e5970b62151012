#include "platform/display/Drawing.hpp"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <pugixml.hpp>
#include <sstream>

#include "platform/core/Error.hpp"
#include "platform/core/ScopeExit.hpp"
#include "platform/display/SvgOpacity.hpp"
#include "platform/render/Canvas.hpp"

namespace platform {

namespace {

constexpr double MAX_COVERAGE_SIDE = 1024;
/// Paint that is fainter, as at the rim of a glow, does not count.
constexpr Pixel MIN_ALPHA = 8;

using Handle = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

[[noreturn]] void fail(const Drawing& drawing, std::string_view reason) {
    throw Error(fmt::format("The drawing {} is damaged: {}", drawing.name(), reason));
}

[[noreturn]] void fail(const Drawing& drawing, GError* error) {
    const ScopeExit freed([&] { g_error_free(error); });
    fail(drawing, g_strchomp(error->message));
}

void setAttribute(pugi::xml_node node, const char* name, const std::string& value) {
    node.remove_attribute(name);
    node.append_attribute(name) = value.c_str();
}

/// Gives the root a viewport equal to its `viewBox`, so that its user coordinates are those around it.
void keepUserCoordinates(pugi::xml_node root, const Rectangle& box) {
    std::string text = root.attribute("viewBox").value();
    std::ranges::replace(text, ',', ' ');
    Rectangle view;
    if (!(std::istringstream(text) >> view.x >> view.y >> view.width >> view.height) || view.isEmpty())
        view = box;

    setAttribute(root, "viewBox", fmt::format("{} {} {} {}", view.x, view.y, view.width, view.height));
    for (const auto& [name, value] :
         {std::pair{"x", view.x}, {"y", view.y}, {"width", view.width}, {"height", view.height}})
        setAttribute(root, name, fmt::to_string(value));
    setAttribute(root, "overflow", "visible");
}

/// The drawing inside a document that is measured in pixels. The matrix has to be part of the document: under
/// a Cairo matrix that turns, flips or shifts, librsvg misplaces the buffers for groups with an opacity.
Handle parse(const Drawing& drawing, const cairo_matrix_t& m) {
    pugi::xml_document document;
    if (const auto result = document.load_buffer(drawing.svg().data(), drawing.svg().size()); !result)
        fail(drawing, result.description());
    const pugi::xml_node root = document.document_element();
    if (std::string_view(root.name()) != "svg") fail(drawing, "it is not SVG");
    keepUserCoordinates(root, drawing.box());
    foldOpacityIntoPaint(root);

    std::ostringstream out;
    out << fmt::format(
        R"svg(<svg xmlns="http://www.w3.org/2000/svg"><g transform="matrix({} {} {} {} {} {})">)svg", m.xx,
        m.yx, m.xy, m.yy, m.x0, m.y0);
    root.print(out, "", pugi::format_raw);
    out << "</g></svg>";

    // A document without a base address can refer to no file.
    const std::string_view svg = out.view();
    GError* error = nullptr;
    Handle handle(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error),
                  g_object_unref);
    if (!handle) fail(drawing, error);
    return handle;
}

} // namespace

/// Where the drawing is painted, sampled once to a unit.
struct Drawing::Coverage {
    explicit Coverage(const Drawing& drawing) {
        const Rectangle& box = drawing.box();
        width = static_cast<int>(std::min(std::ceil(box.width), MAX_COVERAGE_SIDE));
        height = static_cast<int>(std::min(std::ceil(box.height), MAX_COVERAGE_SIDE));
        toSamples = Matrix{1, 0, 0, 1, -box.x, -box.y}.then({width / box.width, 0, 0, height / box.height});
        const Bitmap& bitmap = Canvas::rasterise(drawing, toSamples, width, height);
        painted.resize(width * height);
        const Pixel* pixel = bitmap.row(0);
        for (auto&& sample : painted) sample = *pixel++ >> 24 >= MIN_ALPHA;
    }

    bool at(Point point) const {
        const Point sample = toSamples.transformPoint(point);
        return painted[std::min(static_cast<int>(sample.y), height - 1) * width +
                       std::min(static_cast<int>(sample.x), width - 1)];
    }

    int width;
    int height;
    Matrix toSamples;
    std::vector<bool> painted;
};

Drawing::Drawing(std::string name, std::string svg, const Rectangle& box)
    : Picture(box), mName(std::move(name)), mSvg(std::move(svg)) {}

Drawing::~Drawing() = default;

void Drawing::check() const {
    parse(*this, {1, 0, 0, 1, 0, 0});
}

void Drawing::paint(Canvas& canvas) const {
    cairo_t* cairo = canvas.cairo();
    cairo_matrix_t matrix;
    cairo_get_matrix(cairo, &matrix);
    cairo_identity_matrix(cairo);
    cairo_surface_t* surface = cairo_get_target(cairo);
    const RsvgRectangle pixels{0, 0, 1.0 * cairo_image_surface_get_width(surface),
                               1.0 * cairo_image_surface_get_height(surface)};
    GError* error = nullptr;
    if (!rsvg_handle_render_document(parse(*this, matrix).get(), cairo, &pixels, &error)) fail(*this, error);
}

bool Drawing::isPaintedAt(Point point) const {
    if (!box().contains(point)) return false;
    if (!mCoverage) mCoverage = std::make_unique<Coverage>(*this);
    return mCoverage->at(point);
}

} // namespace platform
