/*
 * Links controls into a tree by listening for display objects added and removed, then passes
 * state, updates and drawing down it. Parent pointer and child list are set and cleared together,
 * and the destructor undoes both sides because neither link owns its target.
 */
#include "brax/ui/GuiControl.hpp"

namespace brax {

using platform::Event;

// The listeners come before the art, so that the controls of the first frame are adopted.
GuiControl::GuiControl() {
    addEventListener(Event::ADDED, this, &GuiControl::onChildAdded);
    addEventListener(Event::REMOVED, this, &GuiControl::onChildRemoved);
}

GuiControl::~GuiControl() {
    if (mGuiParent) mGuiParent->mControls.remove(this);
    for (const UpdateList::Member& member : mControls.iterator())
        if (auto* child = static_cast<GuiControl*>(member.get())) child->mGuiParent = nullptr;
}

template <class Visit>
void GuiControl::forEachChildControl(Visit visit) {
    // A visit may change the list or dispose this control, so the size and the disposal are
    // checked again on each step.
    for (std::size_t i = 0; !isDisposed() && i < mControls.iterator().size(); ++i)
        if (auto* child = static_cast<GuiControl*>(mControls.iterator()[i].get())) visit(*child);
}

void GuiControl::setEnabled(bool enabled) {
    const bool effective = enabled && (!mGuiParent || mGuiParent->enabled());
    if (effective == this->enabled()) return;
    // Its own state must change before the children are reached, as each child asks its parent
    // whether it is enabled. Enabling also turns on children that were disabled on their own.
    AnimatedClip::setEnabled(effective);
    setMouseInput(effective);
    forEachChildControl([&](GuiControl& child) { child.setEnabled(effective); });
}

void GuiControl::update(TimeSpan& dt) {
    AnimatedClip::update(dt);
    // Its own update may have disposed it, so this is checked again.
    if (!isDisposed() && !mControls.iterator().empty()) mControls.update(dt);
}

void GuiControl::draw() {
    forEachChildControl([](GuiControl& child) { child.draw(); });
}

void GuiControl::dispose() {
    AnimatedClip::dispose();
    if (mGuiParent) mGuiParent->removeChildControl(*this);
    removeEventListener(Event::ADDED, this, &GuiControl::onChildAdded);
    removeEventListener(Event::REMOVED, this, &GuiControl::onChildRemoved);
}

void GuiControl::addChildControl(GuiControl& child) {
    mControls.add(&child);
    child.mGuiParent = this;
    // A child that is already disabled stays so, even below an enabled parent.
    if (child.enabled()) child.setEnabled(enabled());
}

void GuiControl::removeChildControl(GuiControl& child) {
    mControls.remove(&child);
    child.mGuiParent = nullptr;
}

void GuiControl::onChildAdded(Event& event) {
    auto* added = dynamic_cast<GuiControl*>(event.target());
    // A control that has a parent is left alone, so ancestors further up do not take it from its
    // first adopter.
    if (added && added != this && !added->mGuiParent && contains(*added)) addChildControl(*added);
}

void GuiControl::onChildRemoved(Event& event) {
    if (event.target() == this && mGuiParent) mGuiParent->removeChildControl(*this);
}

} // namespace brax
