#pragma once

#include "zolt/levelEditor/LevelEditorScreen.hpp"
#include "zolt/levelEditor/controllers/drawing/ColoredDrawing.hpp"

namespace zolt {

/// Places burners. One that is left grey has no switch, and always burns.
class BurnerDrawing : public ColoredDrawing {
public:
    explicit BurnerDrawing(EditorGrid& grid)
        : ColoredDrawing(grid, ComponentExports::BURNER, ComponentTypes::BURNER) {}

protected:
    void setUp() override {
        LevelEditorScreen::instance()->onBurnerSwatchSelected.addDelegate(this,
                                                                          &ColoredDrawing::onColorSelected);
    }
};

} // namespace zolt
