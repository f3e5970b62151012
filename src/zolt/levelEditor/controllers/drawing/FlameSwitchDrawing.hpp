#pragma once

#include "zolt/levelEditor/LevelEditorScreen.hpp"
#include "zolt/levelEditor/controllers/drawing/ColoredDrawing.hpp"

namespace zolt {

/// Places floor switches, for as long as a colour is left for one. A switch is kept only once its colour
/// is chosen: a grey one would work the burners that have no switch, which are meant to burn always.
class FlameSwitchDrawing : public ColoredDrawing {
public:
    explicit FlameSwitchDrawing(EditorGrid& grid)
        : ColoredDrawing(grid, ComponentExports::FLAME_SWITCH, ComponentTypes::FLAME_SWITCH) {}

    /// Drops the switch placed last while it still waits for its colour; true when there was one.
    bool dropUncoloured();
    void deactivate() override;

protected:
    void setUp() override {
        LevelEditorScreen::instance()->onSwitchSwatchSelected.addDelegate(this,
                                                                          &ColoredDrawing::onColorSelected);
    }

    bool refuses(const BaseGridTile& cell) const override { return !hasFreeColor() || holdsObject(cell); }
    void place(const LevelEntry& entry) override;
};

} // namespace zolt
