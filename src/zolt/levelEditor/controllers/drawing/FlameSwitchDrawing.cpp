/*
 * Keeps at most one grey switch waiting: it is dropped when another is placed or the tool is
 * deactivated.
 */
#include "zolt/levelEditor/controllers/drawing/FlameSwitchDrawing.hpp"

#include "zolt/model/Swatches.hpp"

namespace zolt {

bool FlameSwitchDrawing::dropUncoloured() {
    if (!current() || current()->colorIDX != Swatches::NO_COLOR) return false;
    dropCurrent();
    return true;
}

void FlameSwitchDrawing::deactivate() {
    // The question of its colour goes with it.
    if (dropUncoloured()) LevelEditorScreen::instance()->closeColorSwatchPanel();
    // Comes last because the base class forgets the current component, and a grey switch could
    // then no longer be found.
    ColoredDrawing::deactivate();
}

void FlameSwitchDrawing::place(const LevelEntry& entry) {
    dropUncoloured();
    ColoredDrawing::place(entry);
}

} // namespace zolt
