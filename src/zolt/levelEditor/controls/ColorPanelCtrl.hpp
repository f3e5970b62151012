#pragma once

#include "brax/struct/List.hpp"
#include "brax/ui/controls/ToggleButton.hpp"
#include "zolt/levelEditor/controls/EditorPanelCtrl.hpp"
#include "zolt/model/Swatches.hpp"

namespace zolt {

/// Asks for the colour of a switch or a burner.
class ColorPanelCtrl : public EditorPanelCtrl {
public:
    /// The index of the chosen swatch, or `Swatches::NO_COLOR`.
    brax::Action<int> onConfirm;

    /// With `needsColor` it cannot be confirmed before a swatch is chosen.
    void ask(platform::Sprite& holder, const brax::List<int>& usedColors, bool needsColor);

protected:
    void setUp() override;

private:
    static constexpr int COUNT = std::ssize(Swatches::COLORS);

    brax::ToggleButton& swatch(int index) const;
    void select(int index);

    int mSelected = Swatches::NO_COLOR;
};

} // namespace zolt
