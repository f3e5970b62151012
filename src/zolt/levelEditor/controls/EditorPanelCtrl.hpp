#pragma once

#include "brax/ui/controls/Button.hpp"
#include "zolt/Base.hpp"

namespace zolt {

/// A panel that asks about the component just placed. The grid and the buttons stay usable while it is open.
class EditorPanelCtrl : public brax::GuiControl {
public:
    void close();

protected:
    void setUp() override;
    /// Comes to the top of `holder`, and leaves it again when it has closed.
    void openOn(platform::Sprite& holder);

    brax::Button& confirmBtn() const { return child<brax::Button>("content_mc.confirmBtn_mc"); }
    brax::Button& cancelBtn() const { return child<brax::Button>("content_mc.cancelBtn_mc"); }
};

} // namespace zolt
