/*
 * Holds the state of a node in the display tree and answers questions about its geometry and hits.
 * The setters here end in `change`, which raises one program-wide revision count only when a value
 * really differs, so two equal readings mean that no such change came between them. The matrix is
 * the authority on the object's place, and the pose is a cache that is worked out from it or
 * stored with it. Setting place, colour or visibility from code also claims that part, after which
 * `animate` leaves it alone.
 */
#include "platform/display/DisplayObject.hpp"

#include <numbers>

#include "platform/display/Stage.hpp"

namespace platform {

namespace {

constexpr double RADIANS = std::numbers::pi / 180;

std::uint64_t sRevision = 0;
std::uint64_t sArrivals = 0;

// Never destroyed, because a static may hold a display object.
std::vector<DisplayObject*>& frameListeners() {
    static auto* listeners = new std::vector<DisplayObject*>;
    return *listeners;
}

// One sum tests all six, since an infinity or a NaN in any of them carries through to the result.
bool isFinite(const Matrix& m) {
    return std::isfinite(m.a + m.b + m.c + m.d + m.tx + m.ty);
}

template <class T>
void change(T& property, const T& value) {
    if (property == value) return;
    property = value;
    ++sRevision;
}

} // namespace

DisplayObject::~DisplayObject() {
    // Object and mask point at each other with raw pointers, so both directions must be cut here.
    // Each `setMask(nullptr)` in the loop takes one entry out of `mMasked`, which is what ends it.
    setMask(nullptr);
    while (isMask()) mMasked.back()->setMask(nullptr);
    if (mListensToFrames) std::erase(frameListeners(), this);
}

Stage* DisplayObject::stage() const {
    const DisplayObject* root = this;
    while (root->mParent) root = root->mParent;
    // The type must match exactly, so a class derived from `Stage` would not count as one.
    return typeid(*root) == typeid(Stage) ? static_cast<Stage*>(const_cast<DisplayObject*>(root)) : nullptr;
}

void DisplayObject::removeFromParent() {
    if (mParent) mParent->removeChild(*this);
}

// The claim covers the whole matrix: after a mere `setX`, a timeline can no longer scale or turn
// the object either.
void DisplayObject::setPosition(Point position) {
    if (!std::isfinite(position.x + position.y)) return;
    mPlacedByCode = true;
    change(mMatrix.tx, position.x);
    change(mMatrix.ty, position.y);
}

void DisplayObject::setScaleX(double scale) {
    setPose({scale, scaleY(), rotation()});
}

void DisplayObject::setScaleY(double scale) {
    setPose({scaleX(), scale, rotation()});
}

// The remainder turns 270 into -90. An infinite angle becomes NaN, which `setPose` then ignores.
void DisplayObject::setRotation(double degrees) {
    setPose({scaleX(), scaleY(), std::remainder(degrees, 360)});
}

void DisplayObject::setMatrix(const Matrix& matrix) {
    if (!isFinite(matrix)) return;
    mPlacedByCode = true;
    mPose.reset();
    change(mMatrix, matrix);
}

// A matrix does not tell which axis was flipped, so a negative determinant is put down to
// `scaleY`: with a = -1 and d = 1 the scales read 1 and -1, and the rotation 180.
const DisplayObject::Pose& DisplayObject::pose() const {
    if (!mPose) {
        const Matrix& m = mMatrix;
        mPose = Pose{std::hypot(m.a, m.b), std::hypot(m.c, m.d) * (m.determinant() < 0 ? -1 : 1),
                     std::atan2(m.b, m.a) / RADIANS};
    }
    return *mPose;
}

void DisplayObject::setPose(const Pose& pose) {
    const double cos = std::cos(pose.rotation * RADIANS);
    const double sin = std::sin(pose.rotation * RADIANS);
    const Matrix matrix{
        pose.scaleX * cos, pose.scaleX * sin, -pose.scaleY * sin, pose.scaleY * cos, x(), y()};
    if (!isFinite(matrix)) return;
    setMatrix(matrix);
    // This must follow `setMatrix`, which clears the pose. Storing the values as given lets a
    // `scaleX` of -1 read back as -1.
    mPose = pose;
}

// The bounds are taken without the object's own matrix, so a shape 50 wide that is set to 100 gets
// a scale of 2. Empty bounds divide by zero, and `setPose` ignores the outcome.
void DisplayObject::setWidth(double width) {
    setScaleX(width / boundsUnder({}).width);
}

void DisplayObject::setHeight(double height) {
    setScaleY(height / boundsUnder({}).height);
}

void DisplayObject::setVisible(bool visible) {
    // The claim stands even when the value stays the same.
    mShownByCode = true;
    change(mVisible, visible);
}

void DisplayObject::setAlpha(double alpha) {
    if (!std::isfinite(alpha)) return;
    mColouredByCode = true;
    change(mColor.alphaMultiplier, alpha);
}

void DisplayObject::setColorTransform(const ColorTransform& color) {
    mColouredByCode = true;
    change(mColor, color);
}

void DisplayObject::setFilters(std::vector<Filter> filters) {
    change(mFilters, filters);
}

void DisplayObject::setMask(DisplayObject* mask) {
    if (mask == mMask) return;
    // A chain of masks that led back here would make `showsAt` recurse without end, so such a mask
    // is refused and the old one stays.
    for (const DisplayObject* link = mask; link; link = link->mMask)
        if (link == this) return;
    if (mMask) std::erase(mMask->mMasked, this);
    change(mMask, mask);
    if (mMask) mMask->mMasked.push_back(this);
}

void DisplayObject::setClipRect(std::optional<Rectangle> rect) {
    change(mClipRect, rect);
}

void DisplayObject::animate(const Matrix& matrix, const ColorTransform& color, bool visible) {
    // An equal matrix is passed over, which spares the stored pose.
    if (!mPlacedByCode && matrix != mMatrix && isFinite(matrix)) {
        mPose.reset();
        change(mMatrix, matrix);
    }
    if (!mColouredByCode) change(mColor, color);
    if (!mShownByCode) change(mVisible, visible);
}

Matrix DisplayObject::concatenatedMatrix() const {
    return mParent ? mMatrix.then(mParent->concatenatedMatrix()) : mMatrix;
}

Point DisplayObject::mousePosition() const {
    const Stage* root = stage();
    return globalToLocal(root ? root->pointer() : Point{});
}

Rectangle DisplayObject::getBounds(const DisplayObject* space) const {
    if (space == this) return boundsUnder({});
    if (space && space == mParent) return boundsInParent();
    const Matrix toStage = concatenatedMatrix();
    // Both matrices lead to a root, so the result has a meaning only if the two objects share one.
    return boundsUnder(space ? toStage.then(space->concatenatedMatrix().inverted()) : toStage);
}

bool DisplayObject::hitTestPoint(Point stagePoint, bool exact) const {
    if (!exact) return getBounds(nullptr).contains(stagePoint);
    const Matrix toStage = concatenatedMatrix();
    // A matrix with determinant 0 has no inverse to bring the point into the object's coordinates,
    // so nothing is hit.
    return stage() && mVisible && toStage.determinant() != 0 &&
           showsAt(toStage.inverted().transformPoint(stagePoint));
}

bool DisplayObject::hitTestObject(const DisplayObject& other) const {
    return getBounds(nullptr).intersects(other.getBounds(nullptr));
}

bool DisplayObject::admits(Point point) const {
    if (mClipRect && !mClipRect->contains(point)) return false;
    // The point goes by way of the root into the mask's coordinates, where the mask's own clip and
    // mask apply in turn.
    return !mMask || mMask->showsAt(mMask->globalToLocal(localToGlobal(point)));
}

std::uint64_t DisplayObject::revision() {
    return sRevision;
}

std::uint64_t DisplayObject::arrivals() {
    return sArrivals;
}

void DisplayObject::noteArrival() {
    ++sArrivals;
}

void DisplayObject::invalidate() {
    ++sRevision;
}

EventDispatcher* DisplayObject::eventParent() const {
    return mParent;
}

void DisplayObject::listenerAdded(std::string_view type) {
    // The flag keeps the object to one entry, however many listeners it gains.
    if (type != Event::ENTER_FRAME.name || mListensToFrames) return;
    mListensToFrames = true;
    frameListeners().push_back(this);
}

// Objects whose listeners have gone are dropped only here, so one that listens again before the
// next call keeps its place. The references appended keep the objects alive for the caller.
void DisplayObject::collectFrameListeners(std::vector<Ref<DisplayObject>>& into) {
    std::erase_if(frameListeners(), [&](DisplayObject* object) {
        object->mListensToFrames = object->hasEventListener(Event::ENTER_FRAME);
        if (!object->mListensToFrames) return true;
        if (auto shared = object->weak_from_this().lock()) into.emplace_back(std::move(shared), object);
        return false;
    });
}

} // namespace platform
