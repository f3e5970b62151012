#include "platform/display/Drawing.hpp"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <list>

#include "platform/core/Error.hpp"
#include "platform/render/Canvas.hpp"

namespace platform {

namespace {

/// A parsed document takes many times the memory of its text, and is needed only while bitmaps are made.
constexpr std::size_t PARSED_DOCUMENTS_KEPT = 48;
constexpr double MAX_COVERAGE_SIDE = 1024;
/// Paint that is fainter, as at the rim of a glow, does not count.
constexpr Pixel MIN_ALPHA = 8;

struct ParsedDocument {
    std::uint64_t drawing;
    std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle;
};

[[noreturn]] void fail(const Drawing& drawing, GError* error) {
    const std::string reason = error ? g_strchomp(error->message) : "it is empty";
    g_clear_error(&error);
    throw Error(fmt::format("The drawing {} is damaged: {}", drawing.name(), reason));
}

RsvgHandle* parsed(const Drawing& drawing) {
    static std::list<ParsedDocument> sLatestFirst;
    const auto found = std::ranges::find(sLatestFirst, drawing.id(), &ParsedDocument::drawing);
    if (found != sLatestFirst.end()) {
        sLatestFirst.splice(sLatestFirst.begin(), sLatestFirst, found);
        return found->handle.get();
    }

    // A document without a base address can refer to no file.
    const std::string& svg = drawing.svg();
    GError* error = nullptr;
    RsvgHandle* handle = svg.empty() ? nullptr
                                     : rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()),
                                                                 svg.size(), &error);
    if (!handle) fail(drawing, error);
    sLatestFirst.push_front({drawing.id(), {handle, g_object_unref}});
    if (sLatestFirst.size() > PARSED_DOCUMENTS_KEPT) sLatestFirst.pop_back();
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
        const Bitmap bitmap = Canvas::rasterise(drawing, toSamples, width, height);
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
    parsed(*this);
}

void Drawing::paint(Canvas& canvas) const {
    RsvgHandle* handle = parsed(*this);
    // A viewport equal to the viewBox leaves the user coordinates as they are.
    gboolean hasViewBox = false;
    RsvgRectangle viewport{};
    rsvg_handle_get_intrinsic_dimensions(handle, nullptr, nullptr, nullptr, nullptr, &hasViewBox, &viewport);
    if (!hasViewBox) viewport = {0, 0, std::max(box().right(), 1.0), std::max(box().bottom(), 1.0)};

    GError* error = nullptr;
    if (!rsvg_handle_render_document(handle, canvas.cairo(), &viewport, &error)) fail(*this, error);
}

bool Drawing::isPaintedAt(Point point) const {
    if (!box().contains(point)) return false;
    if (!mCoverage) mCoverage = std::make_unique<Coverage>(*this);
    return mCoverage->at(point);
}

} // namespace platform
