#pragma once

#include "zolt/ui/controls/InfoPanel.hpp"

namespace zolt {

/// A dialog that covers the room. It fades while the pointer is on its hover area, has an info panel, and
/// removes itself when it has closed.
class RoomDialog : public brax::GuiControl {
public:
    /// Closes it at once, with all that it has opened, and reports no result.
    void dismiss();

    /// Whether it has begun to close, and so takes no more input.
    bool isClosing() const { return mIsClosing; }
    InfoPanel& infoPanel() const { return *mInfoPanel; }

protected:
    void setUp() override;

    /// Calls the handler for each click on the button, until the dialog begins to close.
    template <class Dialog>
    void onClick(std::string_view button, void (Dialog::*handler)()) {
        listenToClicks(button, [this, handler] { (static_cast<Dialog*>(this)->*handler)(); });
    }

    platform::MovieClip& hoverArea() const { return *mHoverArea; }
    void openInfoPanel();
    virtual void onInfoOff() { hoverArea().playFrom("toOn"); }

    /// Begins the closing animation.
    void close();
    /// Plays "toFaded" or "toOpaque".
    virtual void fade(std::string_view label) { playFrom(label); }
    /// Ends whatever is going on in it; the first step of closing and of being dismissed.
    virtual void endActivity() = 0;
    /// It has left the display, after closing or being dismissed.
    virtual void hasLeft(bool dismissed) = 0;

private:
    void listenToClicks(std::string_view button, std::function<void()> handler);
    void onHover(std::string_view areaLabel, std::string_view dialogLabel);
    void stopInput();
    void leave(bool dismissed);

    Ref<platform::MovieClip> mHoverArea;
    Ref<InfoPanel> mInfoPanel;
    bool mIsClosing = false;
    bool mHasLeft = false;
};

} // namespace zolt
