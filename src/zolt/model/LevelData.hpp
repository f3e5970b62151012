#pragma once

#include "zolt/Base.hpp"

namespace zolt {

/// One spoken line of a level: its objective, or a page of its guide.
class LevelData : public Object {
public:
    static void describe(ClassBuilder<LevelData>& type);

    /// The sound is "audio/vo/" followed by this.
    std::string vo;
    /// The name of the level.
    std::string fileID;
    /// Contains "objective", or is "overlay_" and a page number.
    std::string typeName;
    /// What the HUD shows of an objective.
    std::string text;
};

} // namespace zolt
