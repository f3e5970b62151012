/*
 * Gives the two login fields their hover, focus and prompt behaviour, and moves the root clip
 * between its normal and keyboard layouts. wireField() attaches the listeners; focus that enters
 * or leaves goes through onFieldFocused() and onFieldLeft(), which share mCurrentField with the
 * hover handlers. resetFields() puts the prompts back, unmasked.
 */
#include "platform/input/FocusEvent.hpp"
#include "platform/input/MouseEvent.hpp"
#include "platform/text/TextField.hpp"
#include "ws/ui/controls/DeziLoginCtrl.hpp"

namespace ws {

using platform::FocusEvent;
using platform::MouseEvent;
using platform::TextField;

TextField& DeziLoginCtrl::fieldOf(const MovieClip& holder) {
    return holder.child<TextField>("input_mc.input_txt");
}

void DeziLoginCtrl::wireField(MovieClip& holder, int tabIndex) {
    const auto unlessFocused = [this, &holder](const char* look) {
        return [this, &holder, look] {
            // Hovering must not replace the "active" look of the field that has the focus.
            if (mCurrentField != &holder) holder.stopAt(look);
        };
    };
    TextField& field = fieldOf(holder);
    field.tabIndex = tabIndex;
    field.focusRect = false;
    field.addEventListener(MouseEvent::ROLL_OVER, this, unlessFocused("over"));
    field.addEventListener(MouseEvent::ROLL_OUT, this, unlessFocused("up"));
    field.addEventListener(FocusEvent::FOCUS_IN, this, [this, &holder] { onFieldFocused(holder); });
    field.addEventListener(FocusEvent::FOCUS_OUT, this, [this, &holder](const FocusEvent& event) {
        onFieldLeft(holder, event.relatedObject);
    });
    holder.stopAt("up");
}

void DeziLoginCtrl::unwireFields() {
    fieldOf(nameHolder()).removeEventListeners(this);
    fieldOf(passwordHolder()).removeEventListeners(this);
}

void DeziLoginCtrl::resetFields() {
    fieldOf(nameHolder()).setText(USER_DEFAULT);
    fieldOf(passwordHolder()).setText(PASS_DEFAULT);
    fieldOf(passwordHolder()).setDisplayAsPassword(false);
}

void DeziLoginCtrl::onFieldFocused(MovieClip& holder) {
    mCurrentField = &holder;
    holder.stopAt("active");
    TextField& field = fieldOf(holder);
    if (field.text() == USER_DEFAULT || field.text() == PASS_DEFAULT) field.setText("");
    // Masking starts with the first focus, so the prompt "password" stays readable until then.
    if (&holder == &passwordHolder()) field.setDisplayAsPassword(true);

    const std::string_view layout = mRoot->currentLabel();
    // A root that is at the keyboard layout, or on its way there, is left alone, for example when
    // the focus moves between the fields.
    if (mPlayerType == PLAYER_ANDROID && layout != "toKeyboard" && layout != "keyboard")
        mRoot->stopAt("keyboard");
}

void DeziLoginCtrl::onFieldLeft(MovieClip& holder, const platform::InteractiveObject* next) {
    mCurrentField = nullptr;
    holder.stopAt("up");
    // The focus went straight to another text field, so the layout stays as it is.
    if (dynamic_cast<const TextField*>(next)) return;

    const std::string_view layout = mRoot->currentLabel();
    if (mPlayerType != PLAYER_IOS && layout != "keyboardToOn" && layout != "backToOn") mRoot->stopAt("on");
}

} // namespace ws
