#pragma once

#include <algorithm>
#include <optional>
#include <vector>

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
    /// A panel covers the room (a guide, a dialog, the minigame, the replay question or the fader), so keys,
    /// the hover help and the room's popups are ignored. It holds until the last of them has gone.
    static bool somethingOverScreen() { return !sPanels.empty(); }
    /// A panel says so when it comes and when it goes, as often as it likes.
    static void cover(const Object* panel) {
        if (std::ranges::find(sPanels, panel) == sPanels.end()) sPanels.push_back(panel);
    }
    static void uncover(const Object* panel) { std::erase(sPanels, panel); }
    /// For a room that is built anew, whose panels have all been taken away.
    static void uncoverAll() { sPanels.clear(); }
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

private:
    static inline std::vector<const Object*> sPanels;
};

} // namespace zolt
