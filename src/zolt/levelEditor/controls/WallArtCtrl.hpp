#pragma once

#include "brax/ui/GuiControl.hpp"
#include "zolt/Base.hpp"

namespace zolt {

struct GameComponent;

/// One piece of wall, in the room and in the editor.
class WallArtCtrl : public brax::GuiControl {
public:
    /// The side of its cell on which it lies.
    std::string direction;
    std::string orientation;
    /// The inner wall that it shows, set while the eraser is on.
    Weak<GameComponent> parentComp;

    /// The symbol of the shared art for a wall on that side of a cell.
    static const std::string& symbolFor(std::string_view side);
    static Ref<WallArtCtrl> onSide(const std::string& side, platform::Point position);
};

} // namespace zolt
