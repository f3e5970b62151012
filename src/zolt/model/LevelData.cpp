/*
 * Describes `LevelData` under fixed names, its four texts as attributes, so that `GameData::init`
 * can read them from the level data.
 */
#include "zolt/model/LevelData.hpp"

#include "platform/data/ClassBuilder.hpp"

namespace zolt {

void LevelData::describe(ClassBuilder<LevelData>& type) {
    type.name("com.ostrel.zolt.model::LevelData");
    type.property("vo", &LevelData::vo, {"attrib"});
    type.property("fileID", &LevelData::fileID, {"attrib"});
    type.property("typeName", &LevelData::typeName, {"attrib"});
    type.property("text", &LevelData::text, {"attrib"});
}

} // namespace zolt
