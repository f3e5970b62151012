/*
 * Looks up, creates and numbers the puddles of the edited level through one shared list and
 * counter.
 */
#include "zolt/levelEditor/utils/PuddleUtils.hpp"

#include "zolt/levelEditor/model/ComponentTypes.hpp"

namespace zolt {

Ref<EditorPuddle> PuddleUtils::getPuddleByID(std::string_view id) {
    return ALL_PUDDLES.single([id](const Ref<EditorPuddle>& puddle) { return puddle->id == id; });
}

Ref<EditorPuddle> PuddleUtils::makePuddle(std::string id) {
    auto puddle = make<EditorPuddle>();
    puddle->id = std::move(id);
    puddle->substanceType = ComponentTypes::PUDDLE;
    return puddle;
}

std::string PuddleUtils::nextID() {
    // With puddles "1" and "3" loaded after a reset, the first call gives "2" and the next "4".
    do ++PUDDLE_ID;
    while (getPuddleByID(std::to_string(PUDDLE_ID)));
    return std::to_string(PUDDLE_ID);
}

void PuddleUtils::reset() {
    ALL_PUDDLES.clear();
    PUDDLE_ID = 0;
}

} // namespace zolt
