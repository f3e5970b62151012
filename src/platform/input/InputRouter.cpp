/*
 * Turns the window's raw input into events on the stage's objects. The pointer methods first call
 * `retarget`, which finds the object under the pointer and, through `hover`, tells the objects
 * that were left or entered; then they send their own event. Listeners run within `send` and may
 * change the display tree, so the current target is held by a Ref and the hovered path by links
 * that can expire. A text field reacts after the listeners, and to a press or the wheel only if
 * none of them prevented it.
 */
#include "platform/input/InputRouter.hpp"

#include <ranges>

#include "platform/input/Targets.hpp"
#include "platform/runtime/Runtime.hpp"
#include "platform/text/TextField.hpp"

namespace platform {

namespace {

template <class Path>
bool holds(const Path& path, const Ref<InteractiveObject>& object) {
    // A link whose object is gone locks to null, so it matches no living object.
    return std::ranges::any_of(path, [&](const auto& link) { return link.lock() == object; });
}

/// Whether the path is still the way from the object up to the stage.
template <class Path>
bool leadsUpFrom(const Path& path, const InteractiveObject* object) {
    for (const auto& link : path) {
        if (!object || link.lock().get() != object) return false;
        object = object->parent();
    }
    // What remains after the path must be the stage, which has no parent. A path of button and
    // panel holds while the panel lies directly on the stage, and no longer once the panel is
    // moved into another container.
    return !object || !object->parent();
}

} // namespace

InputRouter::InputRouter(Stage& stage) : mStage(stage) {}

bool InputRouter::send(InteractiveObject& target, Event&& event) {
    // The event is dispatched in place, so a listener's wish to prevent the default can be read
    // from it afterwards.
    Runtime::current().handle([&] { target.dispatchEvent(event); });
    return !event.isDefaultPrevented();
}

MouseEvent InputRouter::mouseEvent(EventType<MouseEvent> type, InteractiveObject* related) const {
    MouseEvent event(type, mStage.pointer());
    // Copies all the modifier flags at once, by assigning only that base part of the event.
    static_cast<Modifiers&>(event) = mModifiers;
    event.buttonDown = mButtonDown;
    event.relatedObject = related;
    return event;
}

void InputRouter::pointerMoved(Point windowPoint) {
    mWindowPoint = windowPoint;
    const auto target = retarget();
    send(*target, mouseEvent(MouseEvent::MOUSE_MOVE));
    // The field where the press began follows the pointer, even when the pointer is now over
    // something else.
    if (const auto field = as<TextField>(mPressed.lock())) field->pointerDragged(field->mousePosition());
}

void InputRouter::pointerPressed(Modifiers modifiers) {
    mModifiers = modifiers;
    const auto target = retarget();
    // Set only after `retarget`, so that the out and over events it may send still report the
    // button as up. `pointerReleased` keeps the same order, and there they report it as down.
    mButtonDown = true;
    mPressed = target;
    focusByPress(*target);
    const bool goesOn = send(*target, mouseEvent(MouseEvent::MOUSE_DOWN));
    if (const auto field = as<TextField>(target); field && goesOn)
        field->pointerPressed(field->mousePosition(), modifiers);
}

void InputRouter::pointerReleased(Modifiers modifiers) {
    mModifiers = modifiers;
    const auto target = retarget();
    const auto pressed = std::exchange(mPressed, {}).lock();
    mButtonDown = false;
    send(*target, mouseEvent(MouseEvent::MOUSE_UP));
    // A click needs press and release on the same object, which a listener to MOUSE_UP must not
    // have taken off the stage meanwhile.
    if (target == pressed && target->stage()) send(*target, mouseEvent(MouseEvent::CLICK));
}

void InputRouter::pointerLeft() {
    // With the point cleared, `retarget` takes the stage itself as the target, which empties the
    // path and sends the out events. A second call finds no point and does nothing.
    if (!std::exchange(mWindowPoint, {})) return;
    retarget();
    send(mStage, Event(Event::MOUSE_LEAVE));
}

void InputRouter::wheelTurned(int lines) {
    const auto target = retarget();
    MouseEvent event = mouseEvent(MouseEvent::MOUSE_WHEEL);
    event.delta = lines;
    const bool goesOn = send(*target, std::move(event));
    if (const auto field = as<TextField>(target); field && goesOn) field->wheelTurned(lines);
}

void InputRouter::releaseAll() {
    // The held keys are taken out first, so the loop walks its own collection whatever
    // `keyReleased` and the listeners do to the member.
    for (const int keyCode : std::exchange(mHeldKeys, {})) keyReleased(keyCode);
    // The user has not let go, so this is no click.
    mPressed.reset();
    if (mButtonDown) pointerReleased();
}

void InputRouter::refresh() {
    if (mSeenRevision != DisplayObject::revision()) retarget();
}

Ref<InteractiveObject> InputRouter::retarget() {
    // Noted before any event is sent, so a change that a listener makes is still seen by the next
    // `refresh`.
    mSeenRevision = DisplayObject::revision();
    // The window point is what is kept, so a pointer at rest gets a new stage point when the
    // stage's scale changes.
    if (mWindowPoint) mStage.setPointer(mStage.toWindow().inverted().transformPoint(*mWindowPoint));
    auto target = refTo<InteractiveObject>(mWindowPoint ? &targetAt(mStage.pointer()) : &mStage);
    if (!leadsUpFrom(mHovered, target.get())) hover(target);
    return target;
}

// Going from a label to a button in the same panel, the label gets MOUSE_OUT and ROLL_OUT, then
// the button ROLL_OVER and MOUSE_OVER. The panel is on both paths and gets no roll event of its
// own.
void InputRouter::hover(const Ref<InteractiveObject>& target) {
    const Path before = std::exchange(mHovered, {});
    // The path runs from the target outwards and stops short of the stage, so over the bare stage
    // it is empty.
    for (InteractiveObject* step = target.get(); step->parent(); step = step->parent())
        mHovered.push_back(refTo(step));
    const auto left = before.empty() ? nullptr : before.front().lock();
    const auto entered = mHovered.empty() ? nullptr : target;

    // An object that has been taken off the stage is told too, so it does not come back lit.
    if (left && left != entered) send(*left, mouseEvent(MouseEvent::MOUSE_OUT, entered.get()));
    for (const auto& link : before)
        if (const auto object = link.lock(); object && !holds(mHovered, object))
            send(*object, mouseEvent(MouseEvent::ROLL_OUT, entered.get()));
    // Reversed, so that containers hear of the pointer before what is in them; the loop above goes
    // from the inside out.
    for (const auto& link : mHovered | std::views::reverse)
        if (const auto object = link.lock(); object && !holds(before, object))
            send(*object, mouseEvent(MouseEvent::ROLL_OVER, left.get()));
    if (entered && entered != left) send(*entered, mouseEvent(MouseEvent::MOUSE_OVER, left.get()));
}

InteractiveObject& InputRouter::targetAt(Point stagePoint) const {
    return pointerTarget(mStage, stagePoint);
}

Cursor InputRouter::cursor() const {
    if (mStage.pointerHidden) return Cursor::HIDDEN;
    // The innermost selectable field or button decides. A disabled button gives the arrow at once,
    // without asking the containers around it, while a field that is not selectable is passed
    // over.
    for (const auto& link : mHovered) {
        const auto object = link.lock();
        if (const auto field = as<TextField>(object); field && field->selectable) return Cursor::TEXT;
        if (const auto sprite = as<Sprite>(object); sprite && sprite->buttonMode)
            return sprite->useHandCursor && isEnabled(*sprite) ? Cursor::HAND : Cursor::ARROW;
    }
    return Cursor::ARROW;
}

} // namespace platform
