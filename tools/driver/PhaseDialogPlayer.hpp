#pragma once

#include "driver/DialogPlayer.hpp"
#include "zolt/ui/controls/PhaseCtrl.hpp"

namespace tools {

/// Works the phase-change dialog that a click on a cube has opened.
class PhaseDialogPlayer : public DialogPlayer<zolt::PhaseCtrl> {
public:
    using DialogPlayer::DialogPlayer;

    // Whole changes; each returns when the dialog has closed.
    void melt(int pH);
    void evaporate();

    /// Into the middle of the band of a `zolt::State`.
    void dragKnobTo(std::string_view state);
    void convert() { click("content_mc.convertBtn_mc"); }

    // In the liquid question.
    void dragPointerTo(double pH);
    void confirm() { mDriver.click(question().clip("footer_mc.confirmBtn_mc")); }
    void goBack() { mDriver.click(question().clip("footer_mc.cancelBtn_mc")); }
    /// Waits until it has opened.
    brax::GuiControl& question();

private:
    /// Takes hold of the handle, and lets go at an x of the handle's parent.
    void drag(platform::DisplayObject& handle, double x);
};

} // namespace tools
