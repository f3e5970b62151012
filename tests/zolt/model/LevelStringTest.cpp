/*
 * Checks how level strings are read, from the fields of one entry to a whole string sorted into
 * kept, unreadable and repeated entries, and then what a room makes of text that lacks floor, art
 * or an avatar. The last test plays a hundred damaged levels. Its Mutator picks the damage, the
 * cubes to change and the keys from one seeded generator, so a seed that fails repeats the same
 * picks.
 */
#include <fmt/format.h>

#include <random>

#include "brax/io/KeyCodes.hpp"
#include "support/LogRecorder.hpp"
#include "zolt/RoomTest.hpp"
#include "zolt/ui/controls/CubeCtrl.hpp"
#include "zolt/ui/controls/CubeOverlay.hpp"
#include "zolt/ui/screens/LevelSelectScreen.hpp"

namespace tests {

namespace {

using brax::KeyCodes;
using zolt::LevelEntry;

using LevelStringTest = RoomTest;

TEST(LevelEntryTest, ReadsWhatThereIsOfANumber) {
    // Reading is lenient: a leading space or plus sign is passed over, 4x gives 4, 21.9 gives 21,
    // and text without a number or a field that is not there gives 0.
    const LevelEntry entry("Switch_ 3_+4x_no_flameSwitch_21.9_-7");
    EXPECT_THAT(
        (std::vector{entry.gridX(), entry.gridY(), entry.layer(), entry.x(), entry.y(), entry.extra()}),
        testing::ElementsAre(3, 4, 0, 21, -7, 0));
    // A number too long for an int has to stay large. If it wrapped round to a small value, it
    // could pass for a column inside the grid.
    EXPECT_GT(LevelEntry("X_99999999999999999999_0_0_floor").gridX(), 10);
}

TEST_F(LevelStringTest, TheFirstEntryOfEachPlaceThatStandsOnItsCellIsKept) {
    game.awaitTitle();
    struct Case {
        const char* text;
        const char* outcome;
    };
    // The cases are read as one string, so an outcome depends on those above it. A place is more
    // than a cell: up and down, inner and outer walls, cube and switch can share 7,1 or 3,1, while
    // a cube with other art or an extra field is repeated. The position has to fit the cell, too.
    // An x of 210.5 is near enough to 3 * 70, but the right wall of column 7 belongs at 8 * 70 =
    // 560, so 490 is refused.
    const Case cases[] = {
        {" \r\n TileFloor_2_2_0_floor_140_140\n", "kept"},
        {"TileFloor_2_2_0_floor_140_140", "repeated"},
        {"TileFloor_3_2_0_floor_210.5_140", "kept"},
        {"TileFloor_3_1_0_floor_210_70", "kept"},
        {"TileFloor_4_2_0_floor_1e9_nan", "unreadable"},
        {"TileFloor_4_2_0_floor_280_-140", "unreadable"},
        {"TileFloor_4_2_0_floor_280", "unreadable"},
        {"TileFloor_4_x_0_floor_280_140", "unreadable"},
        {"TileFloor_11_0_0_floor_770_0", "unreadable"},
        {"TileFloor_4_2_0_Floor_280_140", "unreadable"},
        {" \r\n", "skipped"},
        {"TileWallVertical_7_1_7_outer_560_70_right", "kept"},
        {"TileWallVertical_7_1_7_outer_490_70_right", "unreadable"},
        {"TileWallHorizontal_7_1_7_outer_490_140_down", "kept"},
        {"TileWallHorizontal_7_1_7_outer_490_70_up", "kept"},
        {"TileWallHorizontal_7_1_6_inner_490_70_up", "kept"},
        {"TileWallHorizontal_7_1_7_outer_490_70_up", "repeated"},
        {"TheCube_3_1_5_cube_210_70", "kept"},
        {"TheCube_3_1_5_cubeFlam_210_70", "repeated"},
        {"TheCube_3_1_5_cube_210_70_3", "repeated"},
        {"Switch_3_1_5_flameSwitch_210_70_2", "kept"},
        {"Switch_3_1_5_flameSwitch_210_70_4", "repeated"},
    };
    std::vector<std::string> texts;
    std::vector<std::string> kept;
    std::size_t unreadable = 0;
    int repeated = 0;
    for (const Case& each : cases) {
        texts.emplace_back(each.text);
        // Entries are handed back without the white space around them, so the expected text is
        // trimmed as well. The blank case marked as skipped adds to none of the three results.
        if (each.outcome == std::string_view("kept")) kept.emplace_back(platform::trimmed(each.text));
        unreadable += each.outcome == std::string_view("unreadable");
        repeated += each.outcome == std::string_view("repeated");
    }
    const zolt::LevelReading reading = LevelEntry::readAll(platform::join(texts, ";"));
    std::vector<std::string> read;
    for (const LevelEntry& entry : reading.entries) read.push_back(entry.text());
    EXPECT_EQ(read, kept);
    EXPECT_EQ(reading.unreadable.size(), unreadable);
    EXPECT_EQ(reading.repeated, repeated);
    EXPECT_EQ(reading.notice(), "The level was loaded without 7 unreadable and 5 repeated entries.");
    EXPECT_EQ(LevelEntry::readAll("TileFloor_2_2_0_floor_140_140;TileFloor_2_2_0_floor_140_140").notice(),
              "The level was loaded without 1 repeated entry.");
    EXPECT_EQ(LevelEntry::readAll("TileFloor_2_2_0_floor_140_140").notice(), "");
}

TEST_F(LevelStringTest, AnEntryWithoutFloorOrArtIsSkippedWithAWarning) {
    game.awaitTitle();
    // Made before the level is opened, so that the warnings given while the room is built are
    // recorded.
    const auto log = platform::make<LogRecorder>();
    enter(game.openLevelText(
        levelFrom("A . L") +
        ";TheCube_5_5_5_cube_0_0;TileFloor_11_0_0_floor_0_0;NoWall_1_0_6_inner_70_0_left"
        ";TileLift_1_0_6_inner_70_0_left;Liquid3_1_0_1_neutral_70_0_0_1;Liquid)(_1_0_1_neutral_70_0_0_1"));
    // One warning for each of the six added entries: a cube on no floor, floor in column 11, an
    // unknown wall, a lift with wall art, and two liquids whose names match no art.
    EXPECT_THAT(log->lines, testing::Contains(testing::HasSubstr("Skipped")).Times(6));
    EXPECT_EQ(play("right, right"), "won");
}

TEST_F(LevelStringTest, ALevelWithoutAnAvatarLeavesAnEmptyRoomThatCanBeLeft) {
    // The picture has a cube and a lift but no avatar, and the avatar added stands on 4,4, where
    // there is no floor.
    enter(game.openLevelText(levelFrom(". c L") + ";CharacterProtag_4_4_4_avatar_0_0"));
    EXPECT_TRUE(room().allTileCtrls().isEmpty());
    // Keys, restart and menu are used with nobody in the room, so each has to cope without an
    // avatar. The menu is opened twice, as resuming closes it.
    host.tapKey(KeyCodes::RIGHT);
    host.tapKey(KeyCodes::SPACE);
    game.click(room().hudLayer().localRestartBtn());
    openMenu();
    game.click(room().resumeBtn());
    openMenu();
    game.click(room().lvlSelectBtn());
    game.awaitScreen<zolt::LevelSelectScreen>();
}

/// Damages a level string as a careless editor or a bad disk might.
class Mutator {
public:
    explicit Mutator(unsigned seed) : mRandom(seed) {}

    // Gives 0 up to limit - 1. The limit must be above zero, since the remainder of a division by
    // zero is undefined.
    std::size_t below(std::size_t limit) { return mRandom() % limit; }

    std::string mutate(const std::string& levelString) {
        auto entries = platform::split(levelString, ";");
        // Makes 1 to 25 changes, which add up, as later ones may hit an entry that is already
        // damaged.
        for (std::size_t left = 1 + below(25); left > 0; --left) {
            // A copy, because appending to the list below may move its strings.
            const std::string other = pick(entries);
            if (below(3) == 0) entries.push_back(other);
            // Taken after the append, so the reference stays good. Half of the picks fall on the
            // last entry, which is often the copy just added, and so the original tends to survive
            // beside its damaged twin.
            std::string& entry = below(2) == 0 ? entries.back() : entries[below(entries.size())];
            entry = damage(entry, platform::split(pick(entries), "_"));
        }
        return platform::join(entries, ";");
    }

private:
    std::string pick(const std::vector<std::string>& texts) { return texts[below(texts.size())]; }

    std::string damage(std::string entry, const std::vector<std::string>& donor) {
        auto fields = platform::split(entry, "_");
        const std::size_t field = below(fields.size());
        // Rolls 0 to 3 each have their own damage. Rolls 4 and 5 share the default, so moving on
        // to another's cell is twice as likely as any other kind.
        switch (below(6)) {
            case 0:
                // The added 1 lets the cut keep the whole entry, just as 0 leaves nothing of it.
                return entry.substr(0, below(entry.size() + 1));
            case 1:
                // Any byte may go in, a separator included, which can split a field or an entry in
                // two.
                return entry.insert(below(entry.size() + 1), 1, static_cast<char>(below(256)));
            case 2:
                fields[field] =
                    pick({"", "-1", "15", "2147483647", "-99999999999", "NaN", "../x", "Flame", "a(b)"});
                break;
            case 3:
                // When the donor has fewer fields, one of them is taken at random, so a value can
                // also land in a field of another meaning.
                fields[field] = field < donor.size() ? donor[field] : pick(donor);
                break;
            default:
                // Onto another's cell.
                if (fields.size() > 2 && donor.size() > 2)
                    std::copy_n(donor.begin() + 1, 2, fields.begin() + 1);
        }
        return platform::join(fields, "_");
    }

    std::mt19937 mRandom;
};

TEST_F(LevelStringTest, NoDamagedLevelCrashesTheGame) {
    const std::string whole = levelFrom("A c f fB0 w |f* / S0 D2 . |a a |w / nc ^b f D1 L |.");
    constexpr int KEYS[] = {KeyCodes::LEFT, KeyCodes::RIGHT, KeyCodes::UP, KeyCodes::DOWN, KeyCodes::SPACE};
    for (unsigned seed = 1; seed <= 100; ++seed) {
        Mutator mutator(seed);
        enter(game.openLevelText(mutator.mutate(whole)));
        for (const char* change : {"melt {} {} base", "gas {} {}"}) {
            // A change of phase or a move may still be running, and the checks that follow need
            // the room at rest.
            player().awaitRest();
            if (player().isOver() || room().cubes().isEmpty()) break;
            // Copied, since the action below changes the very cube it was read from.
            const auto cell = room().cubes().getAt(mutator.below(room().cubes().count()))->parentTile->data;
            // Damage may have put something over the cube's button. The change is tried if a
            // pointer could reach it.
            if (game.reachablePoint(
                    room().getCubeByGridIDX(cell.gridX, cell.gridY)->cubeOverlayRef->button()))
                player().perform(fmt::format(fmt::runtime(change), cell.gridX, cell.gridY));
        }
        for (int move = 0; move < 12 && room().avatar; ++move) {
            // Waits of 0 to 399 let some keys land in the middle of a move. The loop ends early
            // once the avatar is gone.
            host.tapKey(KEYS[mutator.below(std::size(KEYS))]);
            host.runFor(static_cast<double>(mutator.below(400)));
        }
        // Draws the room for 20 of the 100 seeds.
        if (seed % 5 == 0) host.paint();
        ASSERT_THAT(game.takeFaults(), testing::IsEmpty()) << "seed " << seed;
    }
}

} // namespace

} // namespace tests
