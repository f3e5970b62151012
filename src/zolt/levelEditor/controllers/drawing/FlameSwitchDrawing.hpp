#pragma once

#include "zolt/levelEditor/LevelEditorScreen.hpp"
#include "zolt/levelEditor/controllers/drawing/ColoredDrawing.hpp"

namespace zolt {

/// Places floor switches, for as long as a colour is left for one.
class FlameSwitchDrawing : public ColoredDrawing {
public:
    explicit FlameSwitchDrawing(EditorGrid& grid)
        : ColoredDrawing(grid, ComponentExports::FLAME_SWITCH, ComponentTypes::FLAME_SWITCH) {}

protected:
    void setUp() override {
        LevelEditorScreen::instance()->onSwitchSwatchSelected.addDelegate(this,
                                                                          &ColoredDrawing::onColorSelected);
    }

    bool refuses(const BaseGridTile&) const override { return !hasFreeColor(); }
};

} // namespace zolt
