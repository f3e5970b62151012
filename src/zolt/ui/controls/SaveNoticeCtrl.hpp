#pragma once

#include "brax/ui/GuiControl.hpp"
#include "zolt/Base.hpp"

namespace zolt {

/// Tells the player, and whoever looks after the computer, that progress cannot be saved, and in which
/// folder. It opens by itself and closes on its button or when asked; it reports that it has closed, and
/// whoever made it then removes it.
class SaveNoticeCtrl : public brax::GuiControl {
public:
    brax::Action<> onClosed;

    void setFolder(const std::string& folder);
    const std::string& folder() const;
    platform::MovieClip& okBtn() const { return clip("panel_mc.okBtn_mc"); }
    void close();

protected:
    void setUp() override;
};

} // namespace zolt
