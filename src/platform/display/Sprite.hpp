#pragma once

#include "platform/display/InteractiveObject.hpp"

namespace platform {

/// A display object that owns others and shows them in order, the last on top.
class Sprite : public InteractiveObject {
public:
    ~Sprite() override;

    const std::vector<Ref<DisplayObject>>& children() const { return mChildren; }
    int numChildren() const { return static_cast<int>(mChildren.size()); }
    /// Fails for an index that it does not have.
    const Ref<DisplayObject>& getChildAt(int index) const;
    /// Null when it has no child of that name.
    Ref<DisplayObject> getChildByName(std::string_view name) const;
    /// Fails for an object that is not its child.
    int getChildIndex(const DisplayObject& child) const;
    /// Whether the object is this one or lies anywhere below it.
    bool contains(const DisplayObject& object) const;

    /// The part of its art at a path of child names, as "title_mc.level_txt". Fails, naming the symbol and
    /// the path, when the part is missing or no `T`.
    template <class T>
    T& child(std::string_view path) const {
        if (T* found = findChild<T>(path)) return *found;
        failForChild(path, typeid(T));
    }

    /// The same, but null instead of failing.
    template <class T>
    T* findChild(std::string_view path) const {
        return dynamic_cast<T*>(findDescendant(path));
    }

    /// Takes the object from its present parent and puts it on top.
    void addChild(Ref<DisplayObject> child);
    void addChildAt(Ref<DisplayObject> child, int index);
    void setChildIndex(const DisplayObject& child, int index);
    /// The child is parked: it lives at least until the running event is over.
    void removeChild(DisplayObject& child);
    void removeChildAt(int index) { removeChild(*getChildAt(index)); }

    /// When off, the pointer over any child counts as over this sprite.
    bool mouseChildren() const { return mMouseChildren; }
    void setMouseChildren(bool enabled);
    /// Switches mouse input for itself and its children together.
    void setMouseInput(bool enabled);

    bool tabChildren = true;
    /// It acts as a button: Space and Enter click it while it has the focus, and it may show the hand.
    bool buttonMode = false;
    bool useHandCursor = true;

    const Sprite* asSprite() const final { return this; }
    Rectangle boundsUnder(const Matrix& matrix) const override;

protected:
    bool covers(Point point) const override;

    /// How an error names this sprite.
    virtual std::string description() const { return toString(); }
    /// The child has just been taken out of the list, by code or by a timeline.
    virtual void childDetached(DisplayObject& /*child*/) {}

    /// The two halves of `addChildAt`, for a child that is set up between them.
    void attach(Ref<DisplayObject> child, int index);
    static void announce(DisplayObject& child);

private:
    DisplayObject* findDescendant(std::string_view path) const;
    [[noreturn]] void failForChild(std::string_view path, const std::type_info& type) const;
    void detach(DisplayObject& child);
    static void enterStage(DisplayObject& object);
    static void leaveStage(DisplayObject& object);
    static void forgetStage(DisplayObject& object);

    std::vector<Ref<DisplayObject>> mChildren;
    bool mMouseChildren = true;
};

} // namespace platform
