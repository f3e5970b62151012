#pragma once

#include "brax/Base.hpp"
#include "brax/struct/VectorList.hpp"
#include "platform/display/MovieClip.hpp"

namespace brax {

class Color;

/// Operations over the display tree: labels, tints, walks, coordinates, child lists and filters.
class DisplayUtils final {
    using DisplayObject = platform::DisplayObject;
    using Sprite = platform::Sprite;
    using MovieClip = platform::MovieClip;

public:
    /// Takes an object and its depth; false ends the walk along this branch.
    using Visitor = std::function<bool(DisplayObject&, unsigned)>;

    DisplayUtils() = delete;

    static bool checkLabelExists(const MovieClip& clip, std::string_view label);
    /// -1 for a label that the clip lacks.
    static int findFrameByLabel(const MovieClip& clip, std::string_view label);
    static int findFrame(const MovieClip& clip, platform::Frame frame);
    /// The first label after the frame, or null.
    static const platform::FrameLabel* findNextFrameLabel(const MovieClip& clip, int frame);
    static std::optional<std::string> findLabelByFrame(const MovieClip& clip, int frame);

    static void resetColorTransform(DisplayObject& object) { object.setColorTransform({}); }
    /// With `keepAmount` the colour fills in what the object's multipliers take away; without, it is flat.
    static void tintClip(DisplayObject& object, std::uint32_t rgb, bool keepAmount = true);
    static platform::ColorTransform generateTintTransform(const Color& color, double amount);

    /// Depth first, a container before its children.
    static void walkSceneTree(Sprite* container, const Visitor& visitor = traceFunc, unsigned depth = 0);
    /// From the object up to the root.
    static void backtraceSceneTree(DisplayObject& object, const Visitor& visitor = traceFunc);
    static bool traceFunc(DisplayObject& object, unsigned depth);
    static void stopTree(Sprite& clip, bool gotoToFirstFrame = true);
    /// Sets the property on every object of the tree that has it.
    static void setPropertyTree(Sprite& container, std::string_view prop, const Value& value);
    /// "[object Stage]>[object Sprite]>".
    static std::string getDisplayObjectPath(const DisplayObject& d);
    static bool isObjectVisible(const DisplayObject& object);

    static platform::Point getRelativePoint(platform::Point point, const DisplayObject& source,
                                            const DisplayObject& target);
    /// Converts two corners only, so under rotation this is no bounding box.
    static platform::Rectangle getRelativeRect(const platform::Rectangle& rect, const DisplayObject& source,
                                               const DisplayObject& target);
    /// The object's origin stays where it is on the stage.
    static void reparentObject(const Ref<DisplayObject>& object, Sprite& newParent);
    /// The object's way to the stage, followed by the way from the stage into the space.
    static platform::Matrix getRelativeMatrix(const DisplayObject& object, const DisplayObject& space);
    static platform::Matrix copyTransform(const DisplayObject& source, DisplayObject& target,
                                          bool withTranslation = false);
    /// Between the two origins, on the stage.
    static double distance(const DisplayObject& a, const DisplayObject& b);

    /// The children named by the pattern with its "%" replaced by each number; null for a missing one.
    static VectorList<Ref<DisplayObject>> buildClipList(const Sprite& container, std::string_view pattern,
                                                        unsigned first, unsigned last);
    static VectorList<Ref<DisplayObject>> children(const Sprite& container);
    static void clearAndMount(Sprite& container, Ref<DisplayObject> object);
    static void removeAllChildren(Sprite& container);

    static void addFilter(DisplayObject& object, const platform::Filter& filter);
    /// A filter that the object lacks changes nothing.
    static void removeFilter(DisplayObject& object, const platform::Filter& filter);
    static void updateFilters(DisplayObject& object) { object.setFilters(object.filters()); }
    /// The runtime chooses the scale of its caches itself, so the matrix is not needed.
    static void cacheAsBitmapMatrix(DisplayObject& object, const platform::Matrix&) {
        object.cacheAsBitmap = true;
    }
};

} // namespace brax
