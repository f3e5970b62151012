/*
 * Shows one of two help topics and reports clicks on its buttons. Opening puts the panel on a
 * layer; closing plays an animation whose "off" frame runs `leave`, which takes it out of the
 * display and triggers `onOff`.
 */
#include "zolt/ui/controls/InfoPanel.hpp"

#include "platform/input/MouseEvent.hpp"
#include "zolt/utils/VoiceOver.hpp"

namespace zolt {

using platform::MouseEvent;

void InfoPanel::setUp() {
    GuiControl::setUp();
    clip("footer_mc.backBtn_mc").addEventListener(MouseEvent::CLICK, this, [this] {
        // The panel stays clickable while it fades out, and such late clicks are dropped.
        if (mIsOpen) onBack.trigger();
    });
    clip("footer_mc.replayBtn_mc").addEventListener(MouseEvent::CLICK, this, [this] {
        if (mIsOpen) onReplay.trigger();
    });
    addFrameDelegate("off", this, &InfoPanel::leave);
}

void InfoPanel::setTopic(Topic topic) {
    mTopic = topic;
    clip("content_mc").stopAt(topic == Topic::PHASE ? "phase" : "flame");
    clip("footer_mc").stopAt(topic == Topic::PHASE ? "noTutorial" : "tutorial");
}

void InfoPanel::open(platform::Sprite& layer) {
    layer.addChild(refTo(this));
    VoiceOver::play(mTopic == Topic::PHASE ? "panelInfo_phase" : "panelInfo_flame");
    // Opening an open panel moves it to the given layer and speaks again, but doesn't repeat the
    // animation.
    if (!std::exchange(mIsOpen, true)) playFrom("toOn");
}

void InfoPanel::close() {
    if (std::exchange(mIsOpen, false)) playFrom("toOff");
}

void InfoPanel::closeAtOnce() {
    if (parent()) stopAt("off");
}

void InfoPanel::leave() {
    // `closeAtOnce` does not clear the flag itself, so it is cleared here.
    mIsOpen = false;
    removeFromParent();
    onOff.trigger();
}

} // namespace zolt
