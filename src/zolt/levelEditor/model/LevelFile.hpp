#pragma once

#include "zolt/levelEditor/model/GameComponent.hpp"
#include "zolt/model/LevelEntry.hpp"

namespace zolt {

/// The text of a level file, as the editor reads and writes it.
struct LevelFile {
    /// The entries that the editor can show, in their order.
    std::vector<LevelEntry> entries;
    /// How many others the text held.
    int skipped = 0;

    static LevelFile read(std::string_view text);
    static std::string write(const Components& components);
};

} // namespace zolt
