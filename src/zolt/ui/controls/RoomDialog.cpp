/*
 * Runs the life of a dialog over the room, from taking input to leaving the display. close() stops
 * input and plays on to the "off" frame, whose delegate calls leave(false), while dismiss() halts
 * the timeline and calls leave(true) directly. Two flags keep endActivity() and hasLeft() from
 * running twice, even when a dismissal cuts a closing short.
 */
#include "zolt/ui/controls/RoomDialog.hpp"

#include "platform/input/MouseEvent.hpp"
#include "zolt/model/GameData.hpp"
#include "zolt/utils/RoomArt.hpp"

namespace zolt {

using platform::MouseEvent;

void RoomDialog::setUp() {
    GuiControl::setUp();
    addFrameDelegate("off", this, [this] { leave(false); });

    mInfoPanel = RoomArt::ofScreen<InfoPanel>("InfoOverlay");
    mInfoPanel->onOff.addDelegate(this, &RoomDialog::onInfoOff);

    mHoverArea = refTo(&clip("collapseHit_mc"));
    hoverArea().setMouseChildren(false);
    hoverArea().addEventListener(MouseEvent::ROLL_OVER, this, [this] { onHover("toHover", "toFaded"); });
    hoverArea().addEventListener(MouseEvent::ROLL_OUT, this, [this] { onHover("toDefault", "toOpaque"); });
    clip("content_mc").setMouseEnabled(false);
    clip("footer_mc").setMouseEnabled(false);
}

void RoomDialog::listenToClicks(std::string_view button, std::function<void()> handler) {
    // Switching the mouse off is not enough: a key clicks the button that has the focus.
    clip(button).addEventListener(MouseEvent::CLICK, this, [this, handler = std::move(handler)] {
        if (!mIsClosing) handler();
    });
}

void RoomDialog::onHover(std::string_view areaLabel, std::string_view dialogLabel) {
    // A fade would take the timeline off its way to "off".
    if (mIsClosing) return;
    // While the info panel is open, the hover area keeps its look and only the dialog itself
    // fades.
    if (!mInfoPanel->isOpen()) hoverArea().playFrom(areaLabel);
    fade(dialogLabel);
}

void RoomDialog::openInfoPanel() {
    if (!mInfoPanel->isOpen()) hoverArea().playFrom("toOff");
    mInfoPanel->open(*parent());
}

void RoomDialog::stopInput() {
    if (std::exchange(mIsClosing, true)) return;
    setMouseChildren(false);
    endActivity();
}

void RoomDialog::close() {
    stopInput();
    playFrom("toOff");
    mInfoPanel->close();
}

void RoomDialog::dismiss() {
    stopInput();
    stop();
    leave(true);
}

void RoomDialog::leave(bool dismissed) {
    if (std::exchange(mHasLeft, true)) return;
    // The panel was opened in the dialog's parent, so removing the dialog would not take the panel
    // along.
    mInfoPanel->closeAtOnce();
    removeFromParent();
    GameData::uncover(this);
    hasLeft(dismissed);
}

} // namespace zolt
