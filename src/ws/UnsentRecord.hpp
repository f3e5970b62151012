#pragma once

#include <optional>
#include <string>
#include <vector>

namespace ws {

/// What a signed-in player has done that the platform has not yet confirmed: the time of a save, and the
/// names of task reports. It lies in a record of its own beside the player's local save slot, so that the
/// slot reads as it always has.
///
/// Each change is written at once. One that cannot be written is logged, and lasts for the run: what is read
/// and changed later, of any field, starts from it. A record that is left holding nothing is deleted, which
/// needs no room on a full disk.
class UnsentRecord {
public:
    /// The record beside the local save slot of that name.
    explicit UnsentRecord(const std::string& slotName) : mName(slotName + ".unsent") {}

    /// The name of the local save slot of a player of the platform.
    static std::string slotName(bool standAlone, const std::string& gameId, int userId);

    /// A confirmed new game that the unsent progress starts from.
    struct NewGame {
        double time;
        /// The save text of the platform's record as the game last read it before the new game, which it
        /// replaces whatever its time; empty when none was known.
        std::string replaces;
    };

    /// The time of the save that the platform has not confirmed.
    std::optional<double> progress() const;
    std::optional<NewGame> newGame() const;
    /// None clears both.
    void setProgress(std::optional<double> time, const std::optional<NewGame>& newGame = std::nullopt) const;
    std::vector<std::string> tasks() const;
    void setTasks(const std::vector<std::string>& names) const;

private:
    std::string mName;
};

} // namespace ws
