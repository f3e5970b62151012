#pragma once

#include "zolt/levelEditor/model/GameComponent.hpp"
#include "zolt/model/LevelEntry.hpp"

namespace zolt {

/// The text of a level file, as the editor reads and writes it.
struct LevelFile {
    /// The entries that the editor can show, each in the place that it holds on the grid.
    static LevelReading read(std::string_view text);
    static std::string write(const Components& components);
};

} // namespace zolt
