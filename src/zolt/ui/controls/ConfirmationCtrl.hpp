#pragma once

#include "brax/ui/GuiControl.hpp"
#include "zolt/Base.hpp"

namespace zolt {

/// A yes-or-no panel. It opens by itself, takes one answer, and reports it when it has closed; whoever made
/// it then removes it.
class ConfirmationCtrl : public brax::GuiControl {
public:
    brax::Action<> okBtnAction;
    brax::Action<> cancelBtnAction;

protected:
    void setUp() override;

private:
    platform::MovieClip& okBtn() const { return clip("panel_mc.confirmBtn_mc"); }
    platform::MovieClip& cancelBtn() const { return clip("panel_mc.cancelBtn_mc"); }
    void awaitAnswer();
    void answer(const brax::Action<>& report);
};

} // namespace zolt
