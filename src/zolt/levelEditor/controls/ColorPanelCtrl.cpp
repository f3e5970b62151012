/*
 * Lets one swatch be picked and reports its index on confirming. Setting up tints the swatches and
 * wires the clicks; each question then disables the colours in use and clears the last choice.
 */
#include "zolt/levelEditor/controls/ColorPanelCtrl.hpp"

#include "brax/display/DisplayUtils.hpp"

namespace zolt {

using platform::MouseEvent;

namespace {

/// Into the place of the hidden cancel button.
constexpr double CONFIRM_SHIFT = -50;

} // namespace

void ColorPanelCtrl::setUp() {
    EditorPanelCtrl::setUp();
    cancelBtn().setVisible(false);
    confirmBtn().setX(confirmBtn().x() + CONFIRM_SHIFT);
    confirmBtn().addEventListener(MouseEvent::CLICK, this, [this] {
        close();
        onConfirm.trigger(mSelected);
    });
    for (int i = 0; i < COUNT; ++i) {
        brax::DisplayUtils::tintClip(swatch(i).clip("tint_mc"), Swatches::colorOf(i), false);
        swatch(i).addEventListener(MouseEvent::CLICK, this, [this, i] { select(i); });
    }
}

void ColorPanelCtrl::ask(platform::Sprite& holder, const brax::List<int>& usedColors, bool needsColor) {
    openOn(holder);
    for (int i = 0; i < COUNT; ++i) swatch(i).setEnabled(!usedColors.contains(i));
    // Selecting enables the confirm button, so the line that may disable it again has to come
    // after.
    select(Swatches::NO_COLOR);
    confirmBtn().setEnabled(!needsColor);
}

// Clip names count from 1: index 0 is swatch1_mc.
brax::ToggleButton& ColorPanelCtrl::swatch(int index) const {
    return child<brax::ToggleButton>("content_mc.swatches_mc.swatch" + std::to_string(index + 1) + "_mc");
}

void ColorPanelCtrl::select(int index) {
    mSelected = index;
    for (int i = 0; i < COUNT; ++i) swatch(i).setIsOn(i == index);
    confirmBtn().setEnabled(true);
}

} // namespace zolt
