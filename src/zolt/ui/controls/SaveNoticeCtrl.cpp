/*
 * Plays the notice in at setup and, on a click or a call to close(), plays it out and raises
 * onClosed at the "off" frame.
 */
#include "zolt/ui/controls/SaveNoticeCtrl.hpp"

#include "platform/input/MouseEvent.hpp"
#include "platform/text/TextField.hpp"

namespace zolt {

using platform::MouseEvent;
using platform::TextField;

void SaveNoticeCtrl::setUp() {
    GuiControl::setUp();
    playFrom("toOn");
    okBtn().addEventListener(MouseEvent::CLICK, this, &SaveNoticeCtrl::close);
}

void SaveNoticeCtrl::setFolder(const std::string& folder) {
    child<TextField>("panel_mc.folder_txt").setText(folder);
}

const std::string& SaveNoticeCtrl::folder() const {
    return child<TextField>("panel_mc.folder_txt").text();
}

void SaveNoticeCtrl::close() {
    const std::string_view label = currentFrameLabel();
    // A notice that is on its way out, or already out, ignores further calls, so a closing is not
    // started twice.
    if (label == "toOff" || label == "off") return;
    okBtn().removeEventListener(MouseEvent::CLICK, this);
    okBtn().setMouseEnabled(false);
    playFrom("toOff");
    addFrameDelegate("off", this, [this] {
        removeFrameDelegate("off", this);
        onClosed.trigger();
    });
}

} // namespace zolt
