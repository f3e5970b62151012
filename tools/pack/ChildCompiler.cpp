/*
 * Turns the child elements of a symbol, clip or group into placements. Children are first compiled
 * one by one in document order; then siblings are compared by name, masks are tied to the children
 * they cover, and the frames that remain become spans. A group comes back into compileAll with the
 * same timeline, while a clip written in place gets a timeline of its own. Faulty input ends the
 * work with an error at the element concerned.
 */
#include "pack/ChildCompiler.hpp"

#include <fmt/format.h>

#include "pack/FrameNames.hpp"
#include "pack/Keys.hpp"
#include "pack/TextCompiler.hpp"
#include "pack/TimelineCompiler.hpp"
#include "pack/Words.hpp"

namespace tools {

using namespace platform;

namespace {

using Kind = Placement::Kind;

std::optional<Kind> kindOf(const Element& element) {
    static const std::map<std::string_view, Kind> kinds{{"drawing", Kind::DRAWING},
                                                        {"area", Kind::AREA},
                                                        {"text", Kind::TEXT},
                                                        {"clip", Kind::CLIP},
                                                        {"group", Kind::GROUP}};
    const auto found = kinds.find(element.tag);
    return found == kinds.end() ? std::nullopt : std::optional(found->second);
}

// Asked about items that are not children themselves. A group runs on the timeline around it, so
// it takes no labels or actions of its own; a symbol has no placement that a key or filter could
// describe.
bool belongsIn(const Element& item, const Element& parent) {
    if (item.tag == "label" || item.tag == "action") return parent.tag != "group";
    return isChildSetting(item) ? parent.tag != "symbol" : item.isBlank();
}

/// What a child holds apart from its keys and filters.
std::vector<Element> contentOf(const Element& element) {
    std::vector<Element> content;
    for (const Element& item : element.children)
        if (!isChildSetting(item) && !item.isBlank()) content.push_back(item);
    return content;
}

// Keys, filters and blank text still pass, and the error points at the first item that does not.
void refuseContent(const Element& element) {
    if (const auto content = contentOf(element); !content.empty()) content.front().failInside(element);
}

Filter readFilter(const Element& element) {
    Attributes attributes(element);
    Filter filter;
    filter.radius = attributes.number("radius").value_or(filter.radius);
    if (filter.radius < 0) element.fail("the radius is negative");
    // A blur keeps the default kind and has no colour, so "color" and "alpha" are not read for it.
    if (element.tag != "blur") {
        filter.kind = element.tag == "glow" ? Filter::Kind::GLOW : Filter::Kind::SHADOW;
        filter.color = attributes.color("color").value_or(element.tag == "glow" ? 0xFFFFFF : 0);
        filter.alpha = attributes.number("alpha").value_or(1);
    }
    if (element.tag == "shadow")
        filter.offset = {attributes.number("dx").value_or(0), attributes.number("dy").value_or(0)};
    attributes.finishEmpty();
    return filter;
}

// Joins neighbouring frames into runs, counted from 1. With frames 1, 2 and 4 set, frame 2 extends
// {1, 1} to {1, 2}, and frame 4 opens {4, 4} because the last run ended before frame 3.
std::vector<FrameSpan> spansOf(const std::vector<bool>& frames) {
    std::vector<FrameSpan> spans;
    for (int frame = 1; frame <= std::ssize(frames); ++frame) {
        if (!frames[frame - 1]) continue;
        if (spans.empty() || spans.back().last != frame - 1) spans.push_back({frame, frame});
        spans.back().last = frame;
    }
    return spans;
}

} // namespace

bool isChildSetting(const Element& element) {
    return element.tag == "key" || element.tag == "blur" || element.tag == "glow" || element.tag == "shadow";
}

std::vector<Placement> ChildCompiler::compileAll(const Element& parent, const std::string& path) {
    std::vector<Child> children;
    for (const Element& item : parent.children) {
        if (kindOf(item))
            children.push_back(compile(item, path));
        else if (!belongsIn(item, parent))
            item.failInside(parent);
    }
    // Names are compared on the frames as written, so this comes before linkMasks takes frames
    // away.
    checkNames(children);
    linkMasks(children);

    std::vector<Placement> placements;
    for (Child& child : children) {
        // Tested after linkMasks, which can leave a child or a mask without frames. No child is
        // skipped, because mask indices count positions in this list.
        if (std::ranges::count(child.frames, true) == 0) child.element->fail("the child exists on no frame");
        // The spans stay unset for a child that exists on the whole timeline.
        if (std::ranges::count(child.frames, false) > 0) child.placement.spans = spansOf(child.frames);
        placements.push_back(std::move(child.placement));
    }
    return placements;
}

ChildCompiler::Child ChildCompiler::compile(const Element& element, const std::string& parentPath) {
    Placement placement{*kindOf(element), element.find("name") ? *element.find("name") : ""};
    // Dots join the names in a path, as in the argument below.
    if (placement.name.find('.') != std::string::npos) element.fail("a child's name cannot hold a dot");

    // The content comes first, because a parameter may have the name of any other attribute.
    Attributes attributes(element);
    readContent(placement, attributes,
                parentPath + "." + (placement.name.empty() ? element.tag : placement.name));
    attributes.text("name");
    if (placement.kind != Kind::DRAWING && placement.kind != Kind::AREA)
        placement.tabIndex = attributes.integer("tabIndex");
    placement.pivot = attributes.point("pivot").value_or(Point{});
    placement.keys = readKeys(attributes, mTimeline);
    for (const Element& item : element.children)
        if (isChildSetting(item) && item.tag != "key") placement.filters.push_back(readFilter(item));

    // The initializers run from left to right, so the placement is moved away before the mask and
    // the frames are read; neither needs it.
    Child child{&element, std::move(placement), attributes.text("mask"), readFrames(attributes)};
    attributes.finish();
    return child;
}

void ChildCompiler::readContent(Placement& placement, Attributes& attributes, const std::string& path) {
    const Element& element = attributes.element();
    switch (placement.kind) {
        case Kind::DRAWING:
            return readDrawing(placement, attributes);
        case Kind::TEXT:
            placement.text = compileText(attributes);
            return;
        case Kind::AREA:
            placement.area.width = attributes.required(&Attributes::number, "width");
            placement.area.height = attributes.required(&Attributes::number, "height");
            return refuseContent(element);
        case Kind::GROUP:
            // The nested children are compiled before the part is added. They form a sibling list
            // of their own, so their names and masks are matched within the group.
            placement.entry = mLibrary.addPart({.name = path, .placements = compileAll(element, path)});
            placement.start.mouse = readMouseMode(attributes);
            return;
        case Kind::CLIP:
            // A clip either shows a named symbol, and then may hold no content, or contains its
            // own timeline.
            if (const auto symbol = attributes.text("symbol")) {
                refuseContent(element);
                placement.entry = mLibrary.addInstance(*symbol, attributes);
            } else {
                placement.entry = mLibrary.addPart(compileTimeline(mLibrary, path, attributes));
            }
            // Needs the entry set above, since the command is read against the symbol it leads to.
            placement.start = readCommand(attributes, mLibrary.symbolAt(placement.entry));
    }
}

void ChildCompiler::readDrawing(Placement& placement, Attributes& attributes) {
    const Element& element = attributes.element();
    placement.hit = attributes.choice<Shape::Hit>("hit", "painted box none").value_or(Shape::Hit::PAINTED);
    if (const auto src = attributes.text("src")) {
        refuseContent(element);
        placement.entry = mLibrary.addDrawingFile(*src, element);
        return;
    }
    // The parsed box serves only as a test; the text as written becomes the viewBox below.
    if (!attributes.box("box")) element.fail("<drawing> needs the attribute \"src\" or \"box\"");
    // Wraps the inline shapes in an <svg> element of their own, without the keys and filters. It
    // takes the file and line of the <drawing>, so that errors on it point there.
    const SvgDocument document(
        {"svg", {{"viewBox", *element.find("box")}}, contentOf(element), {}, element.file, element.line});
    const std::string name = fmt::format("{}:{}", element.file->filename().string(), element.line);
    placement.entry = mLibrary.addDrawing(document.whole(), name, element);
}

// Intersects the range "from" to "to" with the stretches of the labels in "on". With labels on
// frames 1, 5 and 9, naming the second in "on" and frame 6 in "from" gives frames 6 to 8.
std::vector<bool> ChildCompiler::readFrames(Attributes& attributes) const {
    const Element& element = attributes.element();
    const auto from = attributes.text("from");
    const auto to = attributes.text("to");
    const int first = from ? frameNamed(*from, mTimeline, element) : 1;
    const int last = std::min(to ? frameNamed(*to, mTimeline, element) : mTimeline.frames, mTimeline.frames);

    // One flag for each frame of the timeline, so siblings have lists of equal length that can be
    // compared index by index.
    std::vector<bool> frames(mTimeline.frames);
    const auto include = [&](int begin, int end) {
        for (int frame = std::max({begin, first, 1}); frame <= std::min(end, last); ++frame)
            frames[frame - 1] = true;
    };
    const auto labels = attributes.text("on");
    if (!labels) include(first, last);
    for (const std::string& label : split(labels.value_or(""))) {
        const int begin = frameWithin(label, mTimeline, element);
        // A label lasts until the frame before the next one, or to the end of the range. The
        // search relies on labels sorted by frame, and passes over others on the same frame.
        const auto next = std::ranges::upper_bound(mTimeline.labels, begin, {}, &FrameLabel::frame);
        include(begin, next == mTimeline.labels.end() ? last : next->frame - 1);
    }
    return frames;
}

// A name may be used again as long as its holders share no frame. One "door" on frames 1 to 3 and
// another on 4 to 6 pass; if the second began on 3, it would fail with frame 3. Unnamed children
// are not compared.
void ChildCompiler::checkNames(const std::vector<Child>& children) {
    for (auto child = children.begin(); child != children.end(); ++child) {
        const std::string& name = child->placement.name;
        for (auto other = children.begin(); other != child && !name.empty(); ++other) {
            if (other->placement.name != name) continue;
            for (std::size_t i = 0; i < child->frames.size(); ++i)
                if (child->frames[i] && other->frames[i])
                    child->element->fail(
                        fmt::format("two children are named \"{}\" on frame {}", name, i + 1));
        }
    }
}

// Cuts a masked child down to the frames of its mask, and the mask to the frames its children use.
// With a mask on 1 to 10 and children on 3 to 5 and 8 to 12, the second child ends at 10 and the
// mask stays on 3 to 5 and 8 to 10.
void ChildCompiler::linkMasks(std::vector<Child>& children) {
    std::map<Child*, std::vector<bool>> framesInUse;
    for (Child& child : children) {
        if (!child.maskName) continue;
        const auto mask = std::ranges::find_if(children, [&](const Child& other) {
            return &other != &child && other.placement.name == child.maskName;
        });
        if (mask == children.end())
            child.element->fail(fmt::format("no sibling is named \"{}\"", *child.maskName));
        child.placement.mask = static_cast<int>(mask - children.begin());

        // Without its mask the child would show whole, and a mask with nothing to mask would be drawn.
        auto& inUse = framesInUse.try_emplace(&*mask, child.frames.size()).first->second;
        for (std::size_t i = 0; i < inUse.size(); ++i) {
            child.frames[i] = child.frames[i] && mask->frames[i];
            inUse[i] = inUse[i] || child.frames[i];
        }
    }
    // Written back after the loop, because a second child of the same mask must be cut by the
    // mask's frames and not by those the first child used.
    for (auto& [mask, frames] : framesInUse) mask->frames = std::move(frames);
}

} // namespace tools
