#include "brax/display/DisplayUtils.hpp"

#include "brax/diagnostics/Logger.hpp"
#include "brax/display/Color.hpp"
#include "brax/display/DisplayProperties.hpp"
#include "brax/util/StringUtils.hpp"

namespace brax {

using namespace platform;

namespace {

/// Sets the offsets so that the colour makes up for what the multipliers take away.
ColorTransform filledWith(ColorTransform transform, const Color& color) {
    const auto offset = [](unsigned channel, double multiplier) {
        return std::floor(channel * (1 - multiplier) + 0.5);
    };
    transform.redOffset = offset(color.red(), transform.redMultiplier);
    transform.greenOffset = offset(color.green(), transform.greenMultiplier);
    transform.blueOffset = offset(color.blue(), transform.blueMultiplier);
    return transform;
}

} // namespace

bool DisplayUtils::checkLabelExists(const MovieClip& clip, std::string_view label) {
    return findFrameByLabel(clip, label) > 0;
}

int DisplayUtils::findFrameByLabel(const MovieClip& clip, std::string_view label) {
    for (const FrameLabel& candidate : clip.labels())
        if (candidate.name == label) return candidate.frame;
    return -1;
}

int DisplayUtils::findFrame(const MovieClip& clip, Frame frame) {
    return frame.isLabel() ? findFrameByLabel(clip, frame.label()) : frame.number();
}

const FrameLabel* DisplayUtils::findNextFrameLabel(const MovieClip& clip, int frame) {
    for (const FrameLabel& label : clip.labels())
        if (label.frame > frame) return &label;
    return nullptr;
}

std::optional<std::string> DisplayUtils::findLabelByFrame(const MovieClip& clip, int frame) {
    for (const FrameLabel& label : clip.labels())
        if (label.frame == frame) return label.name;
    return std::nullopt;
}

void DisplayUtils::tintClip(DisplayObject& object, std::uint32_t rgb, bool keepAmount) {
    ColorTransform transform = object.colorTransform();
    if (keepAmount)
        transform = filledWith(transform, Color(rgb << 8));
    else
        transform.setColor(rgb);
    object.setColorTransform(transform);
}

ColorTransform DisplayUtils::generateTintTransform(const Color& color, double amount) {
    return filledWith({1 - amount, 1 - amount, 1 - amount}, color);
}

void DisplayUtils::walkSceneTree(Sprite* container, const Visitor& visitor, unsigned depth) {
    if (!container) return;
    if (!visitor) return walkSceneTree(container, traceFunc, depth);
    if (!visitor(*container, depth)) return;
    for (int i = 0; i < container->numChildren(); ++i) {
        const Ref<DisplayObject> child = container->getChildAt(i);
        if (auto* sprite = dynamic_cast<Sprite*>(child.get()))
            walkSceneTree(sprite, visitor, depth + 1);
        else
            visitor(*child, depth + 1);
    }
}

void DisplayUtils::backtraceSceneTree(DisplayObject& object, const Visitor& visitor) {
    if (!visitor) return backtraceSceneTree(object);
    for (DisplayObject* step = &object; step && visitor(*step, 0);) step = step->parent();
}

bool DisplayUtils::traceFunc(DisplayObject& object, unsigned depth) {
    Logger::debug(StringUtils::getTabString(depth) + object.toString() + object.name());
    return true;
}

void DisplayUtils::stopTree(Sprite& clip, bool gotoToFirstFrame) {
    walkSceneTree(&clip, [&](DisplayObject& object, unsigned) {
        if (auto* movie = dynamic_cast<MovieClip*>(&object))
            gotoToFirstFrame ? movie->stopAt(1) : movie->stop();
        return true;
    });
}

void DisplayUtils::setPropertyTree(Sprite& container, std::string_view prop, const Value& value) {
    walkSceneTree(&container, [&](DisplayObject& object, unsigned) {
        setNamedProperty(object, prop, value);
        return true;
    });
}

std::string DisplayUtils::getDisplayObjectPath(const DisplayObject& d) {
    return (d.parent() ? getDisplayObjectPath(*d.parent()) : "") + d.toString() + ">";
}

bool DisplayUtils::isObjectVisible(const DisplayObject& object) {
    for (const DisplayObject* step = &object; step; step = step->parent())
        if (!step->visible()) return false;
    return object.stage() != nullptr;
}

Point DisplayUtils::getRelativePoint(Point point, const DisplayObject& source, const DisplayObject& target) {
    return target.globalToLocal(source.localToGlobal(point));
}

Rectangle DisplayUtils::getRelativeRect(const Rectangle& rect, const DisplayObject& source,
                                        const DisplayObject& target) {
    const Point first = getRelativePoint(rect.topLeft(), source, target);
    const Point second = getRelativePoint(rect.bottomRight(), source, target);
    return Rectangle::fromEdges(first.x, first.y, second.x, second.y);
}

void DisplayUtils::reparentObject(const Ref<DisplayObject>& object, Sprite& newParent) {
    const Point position = getRelativePoint({}, *object, newParent);
    const auto held = object;
    newParent.addChild(held);
    held->setPosition(position);
}

Matrix DisplayUtils::getRelativeMatrix(const DisplayObject& object, const DisplayObject& space) {
    return object.concatenatedMatrix().then(space.concatenatedMatrix().inverted());
}

Matrix DisplayUtils::copyTransform(const DisplayObject& source, DisplayObject& target, bool withTranslation) {
    Matrix matrix = target.parent() ? getRelativeMatrix(source, *target.parent()) : source.matrix();
    if (!withTranslation) {
        matrix.tx = target.x();
        matrix.ty = target.y();
    }
    target.setMatrix(matrix);
    return matrix;
}

double DisplayUtils::distance(const DisplayObject& a, const DisplayObject& b) {
    return Point::distance(a.localToGlobal({}), b.localToGlobal({}));
}

VectorList<Ref<DisplayObject>> DisplayUtils::buildClipList(const Sprite& container, std::string_view pattern,
                                                           unsigned first, unsigned last) {
    VectorList<Ref<DisplayObject>> clips;
    const std::size_t mark = pattern.find('%');
    for (std::uint64_t number = first; number <= last; ++number) {
        std::string name(pattern);
        if (mark != std::string::npos) name.replace(mark, 1, std::to_string(number));
        clips.add(container.getChildByName(name));
    }
    return clips;
}

VectorList<Ref<DisplayObject>> DisplayUtils::children(const Sprite& container) {
    VectorList<Ref<DisplayObject>> list;
    for (const auto& child : container.children()) list.add(child);
    return list;
}

void DisplayUtils::clearAndMount(Sprite& container, Ref<DisplayObject> object) {
    removeAllChildren(container);
    container.addChild(std::move(object));
}

void DisplayUtils::removeAllChildren(Sprite& container) {
    while (container.numChildren() > 0) container.removeChildAt(0);
}

void DisplayUtils::addFilter(DisplayObject& object, const Filter& filter) {
    auto filters = object.filters();
    filters.push_back(filter);
    object.setFilters(std::move(filters));
}

void DisplayUtils::removeFilter(DisplayObject& object, const Filter& filter) {
    auto filters = object.filters();
    if (const auto found = std::ranges::find(filters, filter); found != filters.end()) filters.erase(found);
    object.setFilters(std::move(filters));
}

} // namespace brax
