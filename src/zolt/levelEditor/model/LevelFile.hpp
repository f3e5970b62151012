#pragma once

#include "zolt/levelEditor/model/GameComponent.hpp"
#include "zolt/model/LevelEntry.hpp"

namespace zolt {

/// The text of a level file, as the editor writes it. It reads it with `LevelEntry::readAll`, as the room
/// does.
struct LevelFile {
    static std::string write(const Components& components);
};

} // namespace zolt
