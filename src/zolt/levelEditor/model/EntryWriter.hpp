#pragma once

#include "platform/geom/Point.hpp"
#include "zolt/model/LevelEntry.hpp"

namespace zolt {

class BaseGridTile;

/// Builds the entries of a level string.
struct EntryWriter {
    /// `extras` are the fields after the position.
    static LevelEntry onCell(const BaseGridTile& cell, const std::string& art, int layer,
                             const std::string& type, const std::vector<std::string>& extras = {});
    /// A wall on one side of the cell, whose art stands at `position`.
    static LevelEntry wall(const BaseGridTile& cell, const std::string& side, platform::Point position,
                           int layer, const std::string& type);

    // The same entry, but for one field.
    static LevelEntry withExtra(std::string_view entry, int value);
    static LevelEntry withPuddleID(std::string_view entry, const std::string& id);
};

} // namespace zolt
