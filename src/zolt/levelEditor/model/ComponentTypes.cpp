/*
 * Fills the eraser's list of kinds and tests a type name against the twelve known kinds.
 */
#include "zolt/levelEditor/model/ComponentTypes.hpp"

namespace zolt {

void ComponentTypes::init() {
    // Outer walls and the avatar are left out, so the eraser does not visit them.
    eraseable = {FLOOR_TILE, CUBE_REG,     PUDDLE, INNER_WALL,   PORTAL,
                 CUBE_FLAM,  FLAME_SWITCH, BURNER, BURNIE_BLOCK, DISPENSER};
}

bool ComponentTypes::isKnown(std::string_view type) {
    static const brax::List<std::string> ALL{FLOOR_TILE, FLAME_SWITCH, BURNER,   BURNIE_BLOCK,
                                             DISPENSER,  OUTER_WALL,   CUBE_REG, CUBE_FLAM,
                                             PUDDLE,     INNER_WALL,   AVATAR,   PORTAL};
    return ALL.contains(type);
}

} // namespace zolt
