/*
 * Builds the files that answer the game's file dialogs, and rooms crowded with extra things. The
 * constructor loads the text of each level first, because both the plain files and `crowdedRoom`
 * pick from that list. Each file goes into the driver's scratch folder, and its path joins the
 * answers from which dialogs are later served.
 */
#include "monkey/Props.hpp"

#include <fmt/format.h>

#include <set>

#include "brax/content/ContentManager.hpp"
#include "platform/io/Files.hpp"
#include "zolt/Zirez.hpp"
#include "zolt/levelEditor/model/ComponentTypes.hpp"
#include "zolt/model/LevelEntry.hpp"

namespace tools {

using zolt::LevelEntry;

namespace {

// `isRefusal` searches messages for this name, so it has to be one that other messages do not
// contain.
constexpr const char* MISSING_FOLDER = "no-such-folder";

/// The art and the type of each thing that crowds a room.
constexpr std::pair<const char*, const char*> THINGS[] = {
    {"TheCube", "cube"},
    {"TheCube", "cubeFlam"},
    {"TheCube", "cubeFlam"},
    {"Burnie", "burnieBlock"},
    {"PilotFlame", "burner"},
    {"Switch", "flameSwitch"},
    {"CubeDispenserArt", "dispenser"},
};

} // namespace

Props::Props(GameDriver& driver, Dice& dice) : mDriver(driver), mDice(dice) {
    const auto& names = driver.zirez().levelSequence.iterator();
    for (const std::string& name : names)
        mLevels.push_back(brax::ContentManager::getContent<std::string>("data/levels/" + name));

    const std::string level = dice.pick(mLevels);
    addFile("level.zlv", level);
    addFile("crowded.zlv", crowdedRoom());
    // The product comes before the division, as a percentage divided first would give 0 in whole
    // numbers. With 250 bytes and a draw of 40, the first 100 bytes stay.
    addFile("cut.zlv", level.substr(0, level.size() * dice.between(1, 99) / 100));
    addFile("empty.zlv", "");
    addFile("rubbish.zlv", "\xFF\xFE;_;a_b_c_d_floor;;");
    // The first name can also be the last one, and then the sequence plays one level twice.
    addFile("pair.seq", fmt::format("{},{}\n", dice.pick(names), names.back()));
    // `addFile` is bypassed here, so that the path leads into a folder that nothing in this class
    // creates.
    mAnswers.push_back(driver.scratchFolder() / MISSING_FOLDER / "level.zlv");
    mAnswers.emplace_back();
}

void Props::addFile(const std::string& name, std::string_view bytes) {
    mAnswers.push_back(mDriver.scratchFolder() / ("monkey-" + name));
    platform::writeFileAtomically(mAnswers.back(), bytes);
}

std::string Props::crowdedRoom() {
    std::string level = mDice.pick(mLevels);
    const auto entries = LevelEntry::readAll(level).entries;
    const auto isFloor = [](const LevelEntry& entry) {
        return entry.type() == zolt::ComponentTypes::FLOOR_TILE;
    };
    std::set<std::pair<int, int>> taken;
    for (const LevelEntry& entry : entries)
        if (!entry.isWall() && !isFloor(entry)) taken.emplace(entry.gridX(), entry.gridY());

    // The entries were read before the text grows, so the loop does not come upon what it adds.
    for (const LevelEntry& cell : entries) {
        if (!isFloor(cell) || taken.contains({cell.gridX(), cell.gridY()}) || !mDice.oneIn(3)) continue;
        const auto [art, type] = mDice.pick(THINGS);
        // A "cube" at cell 3, 4 with position 10, 20 and a draw of 2 adds
        // ";TheCube_3_4_5_cube_10_20_2".
        level += fmt::format(";{}_{}_{}_5_{}_{}_{}_{}", art, cell.gridX(), cell.gridY(), type, cell.x(),
                             cell.y(), mDice.between(0, 6));
    }
    return level;
}

// Keeps the answers four ahead of the dialogs on record. After 2 dialogs and 4 answers it gives 2
// more, and a second call adds none until another dialog has come.
void Props::answerNextDialog() {
    // A burst of clicks can ask several times.
    for (; mAnswersGiven < mDriver.host().fileDialogs().size() + 4; ++mAnswersGiven)
        mDriver.host().answerFileDialog(mDice.pick(mAnswers));
}

bool Props::isRefusal(std::string_view text) {
    return text.find(MISSING_FOLDER) != std::string_view::npos && !text.starts_with("Uncaught");
}

} // namespace tools
