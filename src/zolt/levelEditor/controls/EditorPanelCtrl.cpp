#include "zolt/levelEditor/controls/EditorPanelCtrl.hpp"

namespace zolt {

void EditorPanelCtrl::setUp() {
    GuiControl::setUp();
    addFrameDelegate("off", this, [this] { removeFromParent(); });
}

void EditorPanelCtrl::openOn(platform::Sprite& holder) {
    holder.addChild(refTo(this));
    setMouseInput(true);
    playFrom("toOn");
}

void EditorPanelCtrl::close() {
    // A second click on its way out would answer twice.
    setMouseInput(false);
    playFrom("toOff");
}

} // namespace zolt
