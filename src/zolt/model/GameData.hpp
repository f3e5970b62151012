#pragma once

#include <optional>

#include "brax/struct/List.hpp"
#include "brax/struct/StringMap.hpp"
#include "zolt/model/LevelData.hpp"

namespace zolt {

/// The state that the room, its controllers and the panels over it share.
class GameData final {
public:
    GameData() = delete;

    // The ways of getting hurt; each is also the label of the avatar's animation for it.
    static inline const std::string LIQUID_HURT = "deathPuddle";
    static inline const std::string FIRE_HURT = "deathFire";

    /// The cube behind the avatar follows each step.
    static inline bool COUPLE_MODE_ON = false;
    /// A panel covers the room, so keys and the hover help are ignored.
    static inline bool somethingOverScreen = false;
    /// The phase-change dialog is open.
    static inline bool CONFIGURE_MODE = false;
    static inline bool HELP_ON = false;
    /// 1 on the first try of a level; each retry and restart adds one.
    static inline int attemptNum = 1;

    // Absent until `init`.
    static inline std::optional<brax::List<std::string>> tutText;
    /// By voice-over id.
    static inline std::optional<brax::StringMap<Ref<LevelData>>> levelData;

    /// Reads the two data files.
    static void init();
};

} // namespace zolt
