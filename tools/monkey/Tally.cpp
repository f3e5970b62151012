/*
 * Compares what shows now with what showed at the last look, and counts only what is new, so a
 * panel that stays open for many looks counts once. Each name is a kind, a space and the thing
 * itself, and `text` groups its lines by that kind. The constructor enters the expected names with
 * a count of zero, without which `text` could not tell what was missed.
 */
#include "monkey/Tally.hpp"

#include <fmt/format.h>

#include "zolt/Zirez.hpp"
#include "zolt/model/GameData.hpp"
#include "zolt/ui/screens/GameplayScreen.hpp"
#include "zolt/ui/screens/LevelSelectScreen.hpp"

namespace tools {

namespace {

/// Something that shows when art is on the stage whose name begins like this.
struct Art {
    std::string_view symbol;
    const char* name;
};

constexpr Art ARTS[] = {
    {"TitleConfirmPanelHolder", "panel new-game-question"},
    {"HalvidL", "panel guide"},
    {"ReplayTutorialHolder", "panel replay-question"},
    {"ResetShuttersAnimation", "panel shutters"},
    {"DispenserPopup", "panel cube-choice"},
    {"PhaseDiagramOverlay", "panel phase-dialog"},
    {"MessageOverlay", "panel pH-question"},
    {"InfoOverlay", "panel info"},
    {"FlamGame", "panel minigame"},
    {"HalvidFlammabilityID", "panel minigame-guide"},
    {"FlammableSuccessOverlay", "event minigame-won"},
    {"Console", "panel console"},
    {"SetColorPanel", "editor colour-panel"},
    {"SetDispenserPanel", "editor dispenser-panel"},
    {"ConfirmPanel", "editor question"},
    {"NoticePanel", "editor notice"},
};

// These are not found by their art. `look` sees the screens and the events of a room, while the
// editions can come in only through `count`.
constexpr const char* OTHERS[] = {
    "edition desktop",    "edition tablet",     "edition developer",  "screen Launch",
    "screen Intro",       "screen LevelSelect", "screen Gameplay",    "screen Outro",
    "screen LevelEditor", "panel menu",         "event level-won",    "event deathFire",
    "event deathPuddle",  "event gas",          "editor open-dialog", "editor save-dialog",
};

} // namespace

Tally::Tally() {
    for (const Art& art : ARTS) mCounts[art.name];
    for (const char* name : OTHERS) mCounts[name];
    // Two digits put "level 03" before "level 10" in the sorted map. `lookAtRoom` has to spell the
    // names in the same way, or a level would be listed twice.
    for (int level = 1; level <= zolt::LevelSelectScreen::BUTTON_COUNT; ++level)
        mCounts[fmt::format("level {:02}", level)];
}

void Tally::count(const std::string& name, int times) {
    mCounts[name] += times;
}

void Tally::look(GameDriver& driver) {
    // The old set moves out and leaves an empty one for `see` to fill.
    const auto before = std::exchange(mShowing, {});
    if (const auto* screen = driver.findScreen<brax::Screen>()) {
        const std::string type = platform::localClassName(typeid(*screen));
        // "GameplayScreen" becomes "screen Gameplay". A type without "Screen" in its name is kept
        // whole.
        see("screen " + type.substr(0, type.rfind("Screen")));
    }
    const Sight sight(driver);
    for (const platform::InteractiveObject* object : sight.objects()) {
        const std::string_view symbol = Sight::symbolOf(*object);
        for (const Art& art : ARTS)
            if (symbol.starts_with(art.symbol)) see(art.name);
    }
    lookAtRoom(driver);

    // Something that is gone for a single look counts again when it returns.
    for (const std::string& name : mShowing)
        if (!before.contains(name)) count(name);
    // A win is heard and not seen, so it is counted by its sound: two such sounds since the last
    // look add 2.
    count("event level-won", static_cast<int>(std::erase(driver.sounds, "reachedPortal")));
    // Without this the list would grow with every look.
    driver.sounds.clear();
}

void Tally::lookAtRoom(GameDriver& driver) {
    auto* room = driver.findScreen<zolt::GameplayScreen>();
    if (!room || !room->avatar) return;
    // The index starts at 0 and the names at 1, so index 4 is "level 05". A level outside the
    // sequence has a negative index.
    const int index = driver.zirez().levelSequence.indexOf(room->currLevelName());
    see(index < 0 ? "level other" : fmt::format("level {:02}", index + 1));
    if (room->menuLayer().currentLabel() != "off") see("panel menu");
    if (!room->hurt().empty()) see("event " + room->hurt());
    if (!room->flammableGases().isEmpty()) see("event gas");
}

std::string Tally::text() const {
    std::map<std::string, std::vector<std::string>> lines;
    std::vector<std::string> missed;
    for (const auto& [name, times] : mCounts) {
        // "panel menu" with a count of 3 becomes the item "menu (3)" on the line "panel".
        const std::size_t space = name.find(' ');
        if (times == 0)
            missed.push_back(name);
        else
            lines[name.substr(0, space)].push_back(fmt::format("{} ({})", name.substr(space + 1), times));
    }
    std::string text;
    for (const auto& [kind, items] : lines) text += fmt::format("{:9}{}\n", kind, fmt::join(items, ", "));
    return text + (missed.empty() ? "Reached everything.\n"
                                  : fmt::format("Not reached: {}.\n", fmt::join(missed, ", ")));
}

} // namespace tools
