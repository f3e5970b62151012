#pragma once

#include <string>
#include <string_view>

namespace tests {

/// The level string of a small picture. Rows are separated by "/" and cells by blanks; signs may share a
/// cell.
///
///     .  floor          A  avatar      L  lift          w  wooden block
///     c  cube           f  flammable cube               D2 dispenser with 2 cubes
///     a  acid           n  water       b  base          p3 liquid of pH 3
///     S0 switch and B0 burner of colour 0               *  burner without a colour
///     |  wall on the left    ^  wall above    -  no floor    ~  no floor, and no walls around the gap
///
/// A liquid joins the puddle to its left or above it when the pH is the same.
std::string levelFrom(std::string_view picture);

} // namespace tests
