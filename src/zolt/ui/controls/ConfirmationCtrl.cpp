/*
 * Opens a panel, takes one click and reports it after closing. The buttons ignore the mouse until
 * "on", and the first click removes both listeners, so neither animation can take an answer.
 */
#include "zolt/ui/controls/ConfirmationCtrl.hpp"

#include "platform/input/MouseEvent.hpp"

namespace zolt {

using platform::MouseEvent;

void ConfirmationCtrl::setUp() {
    GuiControl::setUp();
    playFrom("toOn");
    addFrameDelegate("on", this, &ConfirmationCtrl::awaitAnswer);
    for (auto* button : {&okBtn(), &cancelBtn()}) button->setMouseEnabled(false);
}

void ConfirmationCtrl::awaitAnswer() {
    removeFrameDelegate("on", this);
    for (auto* button : {&okBtn(), &cancelBtn()}) button->setMouseEnabled(true);
    okBtn().addEventListener(MouseEvent::CLICK, this, [this] { answer(okBtnAction); });
    cancelBtn().addEventListener(MouseEvent::CLICK, this, [this] { answer(cancelBtnAction); });
}

void ConfirmationCtrl::answer(const brax::Action<>& report) {
    for (auto* button : {&okBtn(), &cancelBtn()}) button->removeEventListener(MouseEvent::CLICK, this);
    playFrom("toOff");
    // `report` is one of this panel's own two actions, so the reference stays good for as long as
    // the panel lives.
    addFrameDelegate("off", this, [this, &report] {
        removeFrameDelegate("off", this);
        report.trigger();
    });
}

} // namespace zolt
