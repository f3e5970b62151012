#pragma once

#include <optional>

#include "platform/display/Filter.hpp"
#include "platform/events/EventDispatcher.hpp"
#include "platform/geom/ColorTransform.hpp"
#include "platform/geom/Matrix.hpp"

namespace platform {

class Picture;
class Sprite;
class Stage;

/// A node of the display tree: something with a place, a colour and a shape.
///
/// It raises `ADDED` and `REMOVED` (which bubble), `ADDED_TO_STAGE` and `REMOVED_FROM_STAGE`, and
/// `ENTER_FRAME` on every frame, on the stage or off it.
class DisplayObject : public EventDispatcher {
public:
    DisplayObject() = default;
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;
    ~DisplayObject() override;

    const std::string& name() const { return mName; }
    void setName(std::string name) { mName = std::move(name); }

    Sprite* parent() const { return mParent; }
    /// The stage at the root of its tree, or null.
    Stage* stage() const;
    /// Does nothing when there is no parent.
    void removeFromParent();

    // Its place in the parent. A value that is not finite is ignored.
    double x() const { return mMatrix.tx; }
    double y() const { return mMatrix.ty; }
    Point position() const { return {x(), y()}; }
    double scaleX() const { return pose().scaleX; }
    double scaleY() const { return pose().scaleY; }
    /// Degrees, clockwise, from -180 to 180.
    double rotation() const { return pose().rotation; }
    const Matrix& matrix() const { return mMatrix; }
    void setX(double x) { setPosition({x, y()}); }
    void setY(double y) { setPosition({x(), y}); }
    void setPosition(Point position);
    void setScaleX(double scale);
    void setScaleY(double scale);
    void setRotation(double degrees);
    void setMatrix(const Matrix& matrix);

    /// The size of its bounds in the parent. Setting one scales the object.
    double width() const { return boundsInParent().width; }
    double height() const { return boundsInParent().height; }
    void setWidth(double width);
    void setHeight(double height);

    bool visible() const { return mVisible; }
    void setVisible(bool visible);
    double alpha() const { return mColor.alphaMultiplier; }
    void setAlpha(double alpha);
    const ColorTransform& colorTransform() const { return mColor; }
    void setColorTransform(const ColorTransform& color);

    const std::vector<Filter>& filters() const { return mFilters; }
    void setFilters(std::vector<Filter> filters);

    /// The object shows only where its mask is painted. A mask is itself neither drawn nor hit.
    DisplayObject* mask() const { return mMask; }
    void setMask(DisplayObject* mask);
    bool isMask() const { return !mMasked.empty(); }

    /// Nothing of the object shows or is hit outside this rectangle of its own coordinates.
    const std::optional<Rectangle>& clipRect() const { return mClipRect; }
    void setClipRect(std::optional<Rectangle> rect);

    /// A hint that changes no picture: drawings are always cached.
    bool cacheAsBitmap = false;

    /// What it shows itself, apart from any children; may be null. Valid until the object changes.
    virtual const Picture* picture() const { return nullptr; }
    /// Itself if it is a sprite. A walk over the whole tree cannot afford `dynamic_cast`.
    virtual const Sprite* asSprite() const { return nullptr; }

    /// From its own coordinates to those of the root of its tree.
    Matrix concatenatedMatrix() const;
    Point localToGlobal(Point point) const { return concatenatedMatrix().transformPoint(point); }
    Point globalToLocal(Point point) const { return concatenatedMatrix().inverted().transformPoint(point); }
    /// Where the pointer is, in its own coordinates.
    Point mousePosition() const;

    /// The declared boxes of all that it holds, shown or not, in the coordinates that `matrix` leads to.
    virtual Rectangle boundsUnder(const Matrix& matrix) const = 0;
    Rectangle boundsInParent() const { return boundsUnder(mMatrix); }
    /// Its bounds in the coordinates of `space`; null means those of the stage.
    Rectangle getBounds(const DisplayObject* space) const;

    /// Whether a point of the stage lies in its bounds or, with `exact`, on its visible shape.
    bool hitTestPoint(Point stagePoint, bool exact = false) const;
    /// Whether the bounds of the two overlap.
    bool hitTestObject(const DisplayObject& other) const;
    /// Whether a point of its own coordinates lies on its shape, inside its clip and its mask.
    bool showsAt(Point point) const { return admits(point) && covers(point); }
    /// Whether its clip and its mask let a point of its own coordinates show.
    bool admits(Point point) const;

    /// What a timeline sets. Each part is taken only until code has set that part itself.
    void animate(const Matrix& matrix, const ColorTransform& color, bool visible);

    /// Marks that a renderer which redraws the tree on every frame keeps on each object.
    struct BatchMarks {
        bool batchRefreshed = false;
        double batchDepth = 0;
        unsigned batchIndex = 0;
    } batch;

    /// Goes up whenever the look or the order of any display object changes.
    static std::uint64_t revision();
    /// Goes up whenever an object of a class of the program's comes onto the stage.
    static std::uint64_t arrivals();

protected:
    static void noteArrival();

public:
    /// The objects that listen for `ENTER_FRAME`, appended in the order in which they began to.
    static void collectFrameListeners(std::vector<Ref<DisplayObject>>& into);

protected:
    /// Whether a point of its own coordinates lies on its shape.
    virtual bool covers(Point point) const = 0;
    /// To be called after any change to its picture.
    static void invalidate();

    EventDispatcher* eventParent() const override;
    void listenerAdded(std::string_view type) override;

private:
    friend class Sprite;

    /// Kept beside the matrix, which forgets the rotation at scale 0 and the axis of a flip.
    struct Pose {
        double scaleX = 1;
        double scaleY = 1;
        double rotation = 0;
    };

    const Pose& pose() const;
    void setPose(const Pose& pose);

    std::string mName;
    Sprite* mParent = nullptr;
    Matrix mMatrix;
    mutable std::optional<Pose> mPose;
    ColorTransform mColor;
    std::vector<Filter> mFilters;
    std::optional<Rectangle> mClipRect;
    DisplayObject* mMask = nullptr;
    std::vector<DisplayObject*> mMasked;
    bool mVisible = true;
    bool mPlacedByCode = false;
    bool mColouredByCode = false;
    bool mShownByCode = false;
    bool mListensToFrames = false;
    bool mIsLeaving = false;
    /// Between its `ADDED_TO_STAGE` and its `REMOVED_FROM_STAGE`.
    bool mHasEnteredStage = false;
};

} // namespace platform
