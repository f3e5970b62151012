#pragma once

#include "zolt/model/Puddle.hpp"

namespace zolt {

class BaseGridTile;

using EditorPuddle = PuddleOf<BaseGridTile>;

/// The puddles of the level being edited.
struct PuddleUtils {
    /// The last number given out.
    static inline int PUDDLE_ID = 0;
    static inline brax::List<Ref<EditorPuddle>> ALL_PUDDLES;

    static Ref<EditorPuddle> getPuddleByID(std::string_view id);
    /// An empty puddle, which is not registered yet.
    static Ref<EditorPuddle> makePuddle(std::string id);
    /// A number that no puddle has; those of a loaded level may have gaps.
    static std::string nextID();
    static void reset();
};

} // namespace zolt
