#pragma once

#include "brax/animation/AnimatedClip.hpp"
#include "brax/display/IDrawable.hpp"
#include "brax/sim/UpdateList.hpp"
#include "brax/ui/IGuiControl.hpp"

namespace brax {

/// A node of the control tree, down which pass the update, the enabled state and `draw`.
///
/// The tree follows the display tree: a control that is added anywhere below another is adopted by its
/// nearest control ancestor, and leaves when it is removed. The display tree owns; this one only links.
class GuiControl : public AnimatedClip, public IDrawable, public virtual IGuiControl {
public:
    GuiControl();
    ~GuiControl() override;

    /// Buttons made in touch mode do not answer to roll-over.
    static bool useTouchMode() { return sTouchMode; }
    static void setUseTouchMode(bool touchMode) { sTouchMode = touchMode; }

    /// Reaches the whole subtree. A control cannot be enabled below a disabled one.
    void setEnabled(bool enabled) override;
    platform::MovieClip& display() override { return *this; }
    /// Null for a root control.
    GuiControl* guiParent() const { return mGuiParent; }

    /// Its own frames, then its child controls from the last adopted to the first.
    void update(TimeSpan& dt) override;
    void draw() override;
    /// From then on nothing passes down to its child controls, which still name it as their parent.
    void dispose() override;

protected:
    virtual void addChildControl(GuiControl& child);
    virtual void removeChildControl(GuiControl& child);

private:
    void onChildAdded(platform::Event& event);
    void onChildRemoved(platform::Event& event);
    template <class Visit>
    void forEachChildControl(Visit visit);

    static inline bool sTouchMode = false;

    GuiControl* mGuiParent = nullptr;
    UpdateList mControls;
};

} // namespace brax
