/*
 * Drives the level editor as a player would, by pressing its buttons, clicking cells and answering
 * file dialogs, and compares the level strings that come out. Levels are drawn by hand or read
 * from text, then checked through generateLevelString or a saved file. Several tests also open the
 * same file in the room, so that the editor's reader and the room's are held to one result.
 * Notices are read and then answered before a test goes on, and a test that returns to the editor
 * after playing has to open it again.
 */
#include <fnmatch.h>

#include "brax/io/KeyCodes.hpp"
#include "brax/ui/controls/DevPanel.hpp"
#include "brax/ui/controls/PlatformInfoCtrl.hpp"
#include "driver/PhaseDialogPlayer.hpp"
#include "driver/RoomPlayer.hpp"
#include "platform/io/Files.hpp"
#include "zolt/Zirez.hpp"
#include "zolt/levelEditor/EditorTest.hpp"
#include "zolt/levelEditor/utils/PuddleUtils.hpp"
#include "zolt/ui/controls/CubeCtrl.hpp"
#include "zolt/ui/controls/HudCtrl.hpp"
#include "zolt/ui/controls/TileCtrl.hpp"

namespace tests {
namespace {

using namespace testing;
using platform::readFile;

class LevelFiles : public EditorTest {
protected:
    /// Leaves the editor, and opens the file from the developer bar.
    zolt::GameplayScreen& play(const std::filesystem::path& level) {
        // The load button used here belongs to the gameplay screen, so the editor has to be left
        // first. Unsaved edits would raise a question at this press, which is not answered here,
        // so callers save or load beforehand.
        editor.press("back_btn");
        auto& gameplay = game.awaitScreen<zolt::GameplayScreen>();
        // The answer is set before the click, because the click is what asks for a file.
        host.answerFileDialog(level);
        game.click(gameplay.editorHud().clip("load_btn"));
        // Time for the file to be read and its room to open. The screen fetched above is the one
        // returned, so a caller that looked at it any sooner could still see the previous room.
        host.runFor(3000);
        return gameplay;
    }

    const std::filesystem::path file = folder.path() / "my level.zlv";
    // Two floor cells in a row, the avatar on 0,0 and the lift on 1,0. An entry names its class,
    // column, row, layer, art, x and y, with 70 to a cell, so column 1 lies at x 70. The entries
    // stand in saving order, which lets tests compare this text directly with what the editor
    // writes.
    const std::string corridor =
        "TileFloor_0_0_0_floor_0_0;TileFloor_1_0_0_floor_70_0;"
        "CharacterProtag_0_0_4_avatar_0_0;TileLift_1_0_5_portal_70_0";
};

TEST_F(LevelFiles, ALevelDrawnWithEveryToolIsSavedLoadedAndWon) {
    editor.layFloor({1, 1}, {6, 3});
    // Taken out while the floor is still pending, so the drawn block of 6 by 3 cells is confirmed
    // with 17.
    erase({6, 3});
    editor.confirmFloor();
    editor.place("dispenser_mc", {1, 3});
    editor.setCubeCount("12");
    editor.place("burnie_mc", {2, 3});
    erase({2, 3});
    // The crate tool is still chosen after the erasure, so a plain click sets the one crate that
    // ends up in the file, at 5,1.
    editor.click({5, 1});
    editor.place("flame_mc", {4, 2});
    // The burner and the switch below both get colour 5, the last field of their saved entries,
    // which pairs them in the room.
    editor.chooseColor(5);
    editor.place("switch_mc", {2, 1});
    editor.chooseColor(5);
    editor.place("exit_mc", {6, 1});
    editor.place("start_mc", {2, 2});
    // A second click with the start tool moves the avatar from 2,2 to 1,1 and does not add
    // another. The saved text below holds it at 1,1.
    editor.click({1, 1});
    chooseCube("cubeBtn_mc");
    editor.click({2, 3});
    chooseCube("cubeFlammableBtn_mc");
    editor.click({3, 2});
    editor.place("puddle_mc", {1, 2});
    editor.setPH("0");
    // Draws round a corner through three cells. Each gets an entry of its own with the pH of 0 set
    // above as its last field but one, while the puddle at 1,2 is erased again.
    editor.drag({{4, 3}, {5, 3}, {5, 2}});
    erase({1, 2});
    editor.press("interiorWall_mc");
    editor.clickLeftEdge({2, 1});
    editor.clickTopEdge({3, 3});
    editor.press("eraser_mc");
    editor.clickLeftEdge({2, 1});
    editor.save(file);

    const std::string saved = readFile(file);
    EXPECT_THAT(saved, StartsWith("TileFloor_1_1_0_floor_70_70;TileFloor_2_1_0_floor_140_70;"));
    // One unbroken piece of text, so it fixes the order of the groups as well as their contents:
    // floor, inner walls, liquids, cubes, avatar, lift, switches, burners, crates, dispensers,
    // outer walls. It also proves the erasures, as nothing stands between the floor at 5,3 and the
    // inner wall, nor between the liquids and the first cube. Places are cell times 70, so column
    // 3 gives 210.
    EXPECT_THAT(saved, HasSubstr(";TileFloor_5_3_0_floor_350_210;"
                                 "TileWallHorizontal_3_3_6_inner_210_210_up;"
                                 "Liquid6_4_3_1_neutral_280_210_0_1;"
                                 "Liquid48_5_3_1_neutral_350_210_0_1;"
                                 "Liquid2_5_2_1_neutral_350_140_0_1;"
                                 "TheCube_2_3_5_cube_140_210;"
                                 "TheCube_3_2_5_cubeFlam_210_140;"
                                 "CharacterProtag_1_1_4_avatar_70_70;"
                                 "TileLift_6_1_5_portal_420_70;"
                                 "Switch_2_1_5_flameSwitch_140_70_5;"
                                 "PilotFlame_4_2_5_burner_280_140_5;"
                                 "Burnie_5_1_5_burnieBlock_350_70;"
                                 "CubeDispenserArt_1_3_5_dispenser_70_210_12;"
                                 "TileWallVertical_1_1_7_outer_70_70_left;"));
    EXPECT_EQ(host.fileDialogs().back().defaultName, "Level_Name.zlv");

    // Loading and saving again has to give the same bytes, so nothing may be reordered, dropped or
    // rounded on the way.
    editor.load(file);
    editor.save(folder.path() / "again.zlv");
    EXPECT_EQ(readFile(folder.path() / "again.zlv"), saved);

    // From 1,1 the moves lead through 1,2 and 2,2 to 3,2, pushing the cube there on to the burner
    // at 4,2, then back to 2,2 and up on to the switch at 2,1.
    tools::RoomPlayer room(game, play(file));
    // Pushes the flammable cube onto the burner, and lights that to burn the crate before the lift.
    for (const char* move : {"down", "right", "right", "left", "up"}) room.perform(move);
    EXPECT_THAT(room.board(), Not(HasSubstr("wood")));
    // Four steps from the switch at 2,1 pass 5,1, where the crate stood, and end on the lift at
    // 6,1.
    for (int step = 0; step < 4; ++step) room.perform("right");
    EXPECT_EQ(room.board(), "won");
}

TEST_F(LevelFiles, CubesMeltInAFileOpenedOverAnEarlyLevel) {
    // Adds a third cell below the avatar with a cube on it. Melted with acid, the cube leaves an
    // acidic puddle in that same cell.
    tools::RoomPlayer room(
        game,
        play(folder.write("cube.zlv", corridor + ";TileFloor_0_1_0_floor_0_70;TheCube_0_1_5_cube_0_70")));
    room.perform("melt 0 1 acid");
    EXPECT_EQ(room.board(), "avatar 0,0 acidic 0,1");
}

TEST_F(LevelFiles, EveryBuiltInLevelLoadsAndSavesUnchanged) {
    int levels = 0;
    for (const auto& level : std::filesystem::directory_iterator(sourceFolder() / "content/data/levels")) {
        editor.load(level.path());
        // Stops at the first notice, since a level loaded with entries left out could not be saved
        // unchanged and the open notice would disturb the next round.
        ASSERT_EQ(editor.message(), "") << level;
        editor.save(file);
        EXPECT_EQ(readFile(file), readFile(level)) << level;
        ++levels;
    }
    // An empty folder would pass the loop without checking anything, so a least number of levels
    // is asked for.
    EXPECT_GE(levels, 23);
}

TEST_F(LevelFiles, ANameIsGivenTheLevelEndingUnlessItHasIt) {
    loadText(corridor);
    // The first name has no ending and is saved as four.zlv. The second has one in capitals, which
    // counts, so it is kept as typed and gains no second ending.
    editor.save(folder.path() / "four");
    editor.save(folder.path() / "Five.ZLV");
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "four"));
    EXPECT_EQ(readFile(folder.path() / "four.zlv"), corridor);
    EXPECT_EQ(readFile(folder.path() / "Five.ZLV"), corridor);
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "Five.ZLV.zlv"));

    // The dialog asked before it replaced a file, but only of the name that was typed.
    const auto older = folder.write("six.zlv", "TileFloor_0_0_0_floor_0_0");
    // Adding the ending turns this name into six.zlv, a file that exists and that the dialog did
    // not ask about. The save is refused with that name in the notice, and the older file keeps
    // its single floor entry.
    editor.save(folder.path() / "six");
    EXPECT_THAT(editor.message(), HasSubstr("six.zlv"));
    editor.answer("okBtn_mc");
    EXPECT_EQ(readFile(older), "TileFloor_0_0_0_floor_0_0");
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "six"));
    // The refused save does not mark the level as changed, so a new one starts without a question.
    editor.press("newLevel_mc");
    EXPECT_EQ(editor.message(), "") << "four.zlv holds the level";
}

TEST_F(LevelFiles, LoadAndLevelListLevelFilesOfEitherCase) {
    // A filter may hold several patterns parted by semicolons, and one match among them is enough.
    // fnmatch returns 0 for a match and, without flags, tells capitals from small letters, so a
    // plain *.zlv would miss upper.ZLV.
    const auto lists = [](const platform::FileQuestion& question, const char* name) {
        return std::ranges::any_of(question.filters, [&](const platform::FileFilter& filter) {
            return std::ranges::any_of(platform::split(filter.pattern, ";"), [&](const std::string& pattern) {
                return fnmatch(pattern.c_str(), name, 0) == 0;
            });
        });
    };
    const auto expectListed = [&](const platform::FileQuestion& question) {
        EXPECT_FALSE(question.isSave);
        for (const char* name : {"upper.ZLV", "lower.zlv", "Mixed.Zlv"})
            EXPECT_TRUE(lists(question, name)) << name;
        // These show that the pattern reaches to the end of the name and needs the dot: the ending
        // may not stand in the middle, and a file called just zlv is no level.
        for (const char* name : {"notes.txt", "upper.ZLV.txt", "zlv"})
            EXPECT_FALSE(lists(question, name)) << name;
    };
    loadText(corridor);
    editor.save(folder.path() / "upper.ZLV");
    editor.load(folder.path() / "upper.ZLV");
    expectListed(host.fileDialogs().back());
    auto& room = play(folder.path() / "upper.ZLV");
    expectListed(host.fileDialogs().back());
    // The title shows the file's name as it is on disk, with its ending and its capitals.
    EXPECT_EQ(room.hudLayer().child<platform::TextField>("title_mc.level_txt").text(), "upper.ZLV");
}

TEST_F(LevelFiles, ALevelThatCannotBePlayedIsNotSaved) {
    // Presses export, keeps the words of the notice and closes it, so that the editor can be used
    // again before the next attempt.
    const auto refusal = [&] {
        editor.press("export_btn");
        const std::string message = editor.message();
        editor.answer("okBtn_mc");
        return message;
    };
    editor.layFloor({0, 0}, {1, 0});
    // Start and exit are missing here too, so the unconfirmed floor is the reason that is given
    // first.
    EXPECT_EQ(refusal(), "Must confirm outer walls before saving!");
    editor.confirmFloor();
    editor.place("exit_mc", {1, 0});
    EXPECT_EQ(refusal(), "Must set start and end points before saving!");
    // Swaps an exit without a start for a start without an exit. Both halves are refused with the
    // same words.
    erase({1, 0});
    editor.place("start_mc", {0, 0});
    EXPECT_EQ(refusal(), "Must set start and end points before saving!");
    // The refusals come before a file is asked for, so no dialog was opened by any of the three
    // attempts.
    EXPECT_THAT(host.fileDialogs(), IsEmpty());
}

TEST_F(LevelFiles, UnreadableEntriesAreSkippedAndCounted) {
    // Each entry is wrong in one way, such as a missing y, art in the wrong case, column 11, a
    // negative row, layer 8, an unknown class, a missing colour, colour 7, a liquid one field
    // short, or a row of 0.5. Numbers with letters behind them, as in 1x, are refused as well.
    const std::vector<std::string> bad{
        "TheCube_0_0_5_cube_0",           "TheCube_0_0_5_Cube_0_0",         "TheCube_11_0_5_cube_0_0",
        "TheCube_0_-1_5_cube_0_0",        "TheCube_0_0_8_cube_0_0",         "TheCube_0_0_-1_cube_0_0",
        "Nothing_0_0_5_cube_0_0",         "TheCube)_0_0_5_cube_0_0",        "Switch_0_0_5_flameSwitch_0_0",
        "Switch_0_0_5_flameSwitch_0_0_7", "PilotFlame_0_0_5_burner_0_0_-2", "Liquid_0_0_1_neutral_0_0_7",
        "TileFloor_x_y_0_floor_0_0",      "TheCube_0_0.5_5_cube_0_0",       "TheCube_1x_0_5_cube_0_0"};
    // A level has one start.
    loadText(platform::join(bad, ";") + ";" + corridor + ";CharacterProtag_1_0_4_avatar_70_0\r\n");
    // The fifteen entries above are counted as unreadable. The second avatar counts as repeated
    // although it stands on another cell, and the line break after it does not spoil its entry.
    EXPECT_THAT(editor.message(), HasSubstr("without 15 unreadable and 1 repeated entries"));
    EXPECT_EQ(editor.screen().generateLevelString(), corridor);
}

TEST_F(LevelFiles, BothReadersLeaveOutTheSameEntriesAndSayHowMany) {
    // In the order of saving.
    const std::string kept =
        "TileFloor_0_0_0_floor_0_0;TileFloor_1_0_0_floor_70_0;TileFloor_0_1_0_floor_0_70;"
        "TheCube_0_1_5_cube_0_70;CharacterProtag_0_0_4_avatar_0_0;TileLift_1_0_5_portal_70_0";
    const std::string notice = "The level was loaded without 2 unreadable and 1 repeated entries.";
    // The floor with a place of 1e9 and nan is unreadable, and so is the last entry for its
    // capital C, although its cell is already taken. The flammable cube is well formed but comes
    // second on 0,1, so it is the one repeated entry.
    const auto level = folder.write(
        "odd.zlv",
        kept + ";TileFloor_2_2_0_floor_1e9_nan;TheCube_0_1_5_cubeFlam_0_70;TheCube_0_1_5_Cube_0_70");
    editor.load(level);
    EXPECT_EQ(editor.message(), notice);
    EXPECT_EQ(editor.screen().generateLevelString(), kept);
    editor.answer("okBtn_mc");

    auto& room = play(level);
    EXPECT_EQ(room.hudLayer().child<platform::TextField>("title_mc.objective_txt").text(), notice);
    EXPECT_EQ(tools::RoomPlayer(game, room).board(), "avatar 0,0 cube 0,1");
    // A place taken from the refused floor entry, or a tile left at the origin, would show up
    // here: column 1 has to lie at 70.
    for (const auto& tile : room.allTileCtrls())
        EXPECT_EQ(tile->position(), (platform::Point{70.0 * tile->data.gridX, 70.0 * tile->data.gridY}));
}

TEST_F(LevelFiles, ErasedFloorTakesWhatStandsOnItAndCancelBringsThatBack) {
    makeRoom(5, 2);
    editor.place("start_mc", {0, 0});
    editor.place("exit_mc", {4, 0});
    editor.place("burnie_mc", {1, 1});
    editor.place("dispenser_mc", {2, 1});
    editor.setCubeCount("3");
    chooseCube("cubeFlammableBtn_mc");
    editor.click({3, 1});
    editor.place("switch_mc", {4, 1});
    editor.chooseColor(2);
    // Starts a new floor phase and erases row 1 from column 1 to 4, which carries the crate, the
    // dispenser, the flammable cube and the switch in that order.
    const auto eraseFloorUnderAll = [&] {
        editor.press("floor_mc");
        editor.press("eraser_mc");
        for (int x = 1; x <= 4; ++x) editor.click({x, 1});
    };
    // Levels are compared as sorted lists, because what comes back after cancelling may stand
    // elsewhere in the string.
    const auto sorted = [](const std::string& level) {
        auto all = platform::split(level, ";");
        std::ranges::sort(all);
        return all;
    };
    const auto drawn = sorted(editor.screen().generateLevelString());

    eraseFloorUnderAll();
    for (const char* type : {"burnieBlock", "dispenser", "cubeFlam", "flameSwitch"})
        EXPECT_THAT(entries(type), IsEmpty()) << type;
    editor.cancelFloor();
    EXPECT_EQ(sorted(editor.screen().generateLevelString()), drawn);
    // The switch that came back holds its colour again.
    editor.place("switch_mc", {1, 0});
    // Colour 2 is taken by the switch at 4,1, so its swatch cannot be chosen for the new one,
    // which gets colour 3.
    EXPECT_FALSE(dynamic_cast<brax::ToggleButton&>(editor.swatch(2)).enabled());
    editor.chooseColor(3);

    // The same erasure as before, but confirmed this time, so the four things go for good while
    // the new switch on row 0 stays.
    eraseFloorUnderAll();
    editor.confirmFloor();
    editor.save(file);
    const std::string saved = readFile(file);
    for (const char* type : {"_burnieBlock_", "_dispenser_", "_cubeFlam_", "Switch_4_1"})
        EXPECT_THAT(saved, Not(HasSubstr(type)));
    EXPECT_THAT(saved, HasSubstr("Switch_1_0_5_flameSwitch_70_0_3"));
    // An empty notice from the room means that nothing in the saved file stands on missing floor.
    EXPECT_EQ(play(file).hudLayer().child<platform::TextField>("title_mc.objective_txt").text(), "");
}

TEST_F(LevelFiles, BothReadersKeepAndRefuseTheSameEntriesForTheSameReasons) {
    const std::string nbsp = "\u00a0";
    struct Case {
        std::string added;
        std::string notice;
        /// What the room then holds.
        std::string board;
    };
    // Each case adds text to a sound level and names the notice and the board. A second avatar is
    // repeated wherever it stands. Non-breaking spaces around an entry and empty entries between
    // semicolons cost nothing. The five entries refused together each lack their last field, and a
    // colour written as an Arabic-Indic digit is not read as a number. An unknown class given
    // twice makes two unreadable entries, not a repeated one. The wording changes with the number
    // and with the kinds that occur.
    const Case cases[] = {
        {";CharacterProtag_0_1_4_avatar_0_70", "The level was loaded without 1 repeated entry.",
         "avatar 0,0"},
        {";Burnie_3_3_5_burnieBlock_210_210;CubeDispenserArt_4_4_5_dispenser_280_280_2",
         "The level was loaded without 2 entries standing on no floor.", "avatar 0,0"},
        {";" + nbsp + "TheCube_0_1_5_cube_0_70" + nbsp + ";", "", "avatar 0,0 cube 0,1"},
        {";Switch_0_1_5_flameSwitch_0_70;PilotFlame_0_1_5_burner_0_70;CubeDispenserArt_0_1_5_dispenser_0_70;"
         "Liquid_0_1_1_neutral_0_70_7;TileWallVertical_0_1_7_outer_0_70",
         "The level was loaded without 5 entries that could not be read.", "avatar 0,0"},
        {";Switch_0_1_5_flameSwitch_0_70_\u0663",
         "The level was loaded without 1 entry that could not be read.", "avatar 0,0"},
        {";\n;\r\n\n;;TheCube_0_1_5_cube_0_70;\n", "", "avatar 0,0 cube 0,1"},
        {";Nothing_0_1_5_cube_0_70;Nothing_0_1_5_cube_0_70;TheCube_0_1_5_cube_0_70;TheCube_0_1_5_cube_0_70",
         "The level was loaded without 2 unreadable and 1 repeated entries.", "avatar 0,0 cube 0,1"},
        {";Burnie_3_3_5_burnieBlock_210_210;Nothing_0_1_5_cube_0_70;TheCube_0_1_5_cube_0_70;"
         "TheCube_0_1_5_cubeFlam_0_70",
         "The level was loaded without 1 unreadable and 1 repeated entries, and 1 standing on no floor.",
         "avatar 0,0 cube 0,1"},
    };
    // The cell at 0,1 gives the added entries floor to stand on, so those meant for it are judged
    // by their own fields.
    const std::string level = corridor + ";TileFloor_0_1_0_floor_0_70";
    for (const Case& each : cases) {
        SCOPED_TRACE(each.added);
        const auto given = folder.write("given.zlv", level + each.added);
        editor.load(given);
        EXPECT_EQ(editor.message(), each.notice);
        if (!each.notice.empty()) editor.answer("okBtn_mc");
        auto& room = play(given);
        EXPECT_EQ(room.hudLayer().child<platform::TextField>("title_mc.objective_txt").text(), each.notice);
        EXPECT_EQ(tools::RoomPlayer(game, room).board(), each.board);
        // Playing left the editor, so it is opened again for the next case.
        editor.open();
    }

    // Without its start the room refuses what the editor shows.
    const std::string away =
        "TileFloor_0_0_0_floor_0_0;CharacterProtag_1_0_4_avatar_70_0;TileLift_0_0_5_portal_0_0";
    // The start stands on 1,0, where there is no floor. The editor drops it and shows the rest for
    // further work, whereas the room has nobody to play and says so.
    loadText(away);
    EXPECT_EQ(editor.message(), "The level was loaded without 1 entry standing on no floor.");
    editor.answer("okBtn_mc");
    EXPECT_THAT(entries("avatar"), IsEmpty());
    auto& room = play(folder.write("away.zlv", away));
    EXPECT_EQ(room.hudLayer().child<platform::TextField>("title_mc.objective_txt").text(),
              "\"away.zlv\" is not a level with a start point.");
}

TEST_F(LevelFiles, ALevelWithEachEntryOnALineOfItsOwnIsReadWhole) {
    const std::string level = readFile(sourceFolder() / "content/data/levels/7ID.zlv");
    // The line breaks after the semicolons belong to no entry, so the level comes back on one
    // line, equal to the built-in file.
    loadText(platform::replaceEach(level, ";", ";\n"));
    EXPECT_EQ(editor.message(), "");
    EXPECT_EQ(editor.screen().generateLevelString(), level);
}

TEST_F(LevelFiles, WhatAFileHoldsIsNotPlacedAgainOnItsCell) {
    // The cube's extra 3 and the dispenser's 12 mark these entries as the ones from the file. If a
    // click placed a new one on the same cell, the mark would be lost or a second entry would
    // appear.
    loadText(
        corridor +
        ";TileFloor_0_1_0_floor_0_70;TheCube_0_1_5_cube_0_70_3;CubeDispenserArt_1_0_5_dispenser_70_0_12");
    chooseCube("cubeBtn_mc");
    editor.click({0, 1});
    editor.place("dispenser_mc", {1, 0});
    EXPECT_THAT(entries("cube"), ElementsAre("TheCube_0_1_5_cube_0_70_3"));
    EXPECT_THAT(entries("dispenser"), ElementsAre("CubeDispenserArt_1_0_5_dispenser_70_0_12"));
}

TEST_F(LevelFiles, ArtThatDoesNotSuitItsTypeDoesNoHarm) {
    // Each class here is known and each art is known, but they belong to different things: a crate
    // drawn as a cube, a lift as a switch, a cube as a dispenser. Such entries are kept and
    // written back as they were.
    const std::string odd =
        "TileFloor_0_0_0_floor_0_0;Burnie_0_0_5_cubeFlam_0_0;TileLift_0_0_5_flameSwitch_0_0_2;"
        "TheCube_0_0_5_dispenser_0_0_3";
    // The room could build neither that wall nor that liquid.
    loadText(odd + ";TileWallVerticalHover_0_0_6_inner_0_0_left;Switch_0_0_1_neutral_0_0_99_x");
    EXPECT_EQ(editor.message(), "The level was loaded without 2 entries that could not be read.");
    editor.answer("okBtn_mc");
    EXPECT_EQ(editor.screen().generateLevelString(), odd);
    // The lift drawn as a switch and the cube drawn as a dispenser go with these tools. The crate
    // drawn as a cube stays, as none of the four is the tool for cubes.
    for (const char* tool : {"interiorWall_mc", "puddle_mc", "switch_mc", "dispenser_mc"}) {
        editor.press(tool);
        erase({0, 0});
    }
    EXPECT_EQ(editor.screen().generateLevelString(), "TileFloor_0_0_0_floor_0_0;Burnie_0_0_5_cubeFlam_0_0");
}

TEST_F(LevelFiles, FailuresAreReportedAndLoseNothing) {
    loadText(corridor);
    // Besides the words of the notice, this checks that the corridor is still in the editor after
    // the failure.
    const auto expectNotice = [&](const char* words) {
        EXPECT_THAT(editor.message(), HasSubstr(words));
        editor.answer("okBtn_mc");
        EXPECT_EQ(editor.screen().generateLevelString(), corridor);
    };
    // Nothing at all, plain prose and stray bytes are alike in yielding no entry that can be read,
    // so the level on show is not replaced.
    for (const char* text : {"", "Dear parents;", "\xff\xfe_\x01"}) {
        loadText(text);
        expectNotice("holds no level");
    }
    editor.load(folder.path() / "missing.zlv");
    expectNotice("not loaded");
    // The folder in this path does not exist, so the file cannot be written.
    editor.save(folder.path() / "no folder" / "level.zlv");
    expectNotice("not saved");

    // A cancelled dialog is no failure.
    editor.load({});
    EXPECT_EQ(editor.message(), "");
    EXPECT_EQ(editor.screen().generateLevelString(), corridor);
    // A good file still loads after the failures, and it replaces the corridor: one floor entry is
    // left, not three.
    loadText("TileFloor_2_2_0_floor_140_140");
    EXPECT_THAT(entries("floor"), SizeIs(1));
}

TEST_F(LevelFiles, NewAsksOnlyWhenThereIsSomethingToLose) {
    editor.press("newLevel_mc");
    EXPECT_EQ(editor.message(), "");

    editor.layFloor({0, 0}, {0, 0});
    editor.press("newLevel_mc");
    // Pending floor counts as work to lose, even before it is confirmed.
    EXPECT_EQ(editor.message(), "Are you sure?  You haven't saved yet!  All current edits will be lost!");
    editor.answer("noBtn_mc");
    // Works because the answer of no left the floor phase as it was.
    editor.confirmFloor();
    EXPECT_THAT(entries("floor"), SizeIs(1));

    editor.press("newLevel_mc");
    editor.answer("yesBtn_mc");
    // Without floor the start cannot be placed, so an empty string shows that the new level kept
    // nothing of the old.
    editor.place("start_mc", {0, 0});
    EXPECT_EQ(editor.screen().generateLevelString(), "");
}

TEST_F(LevelFiles, NoWorkIsLostWithoutAQuestion) {
    const std::string unsaved = "Are you sure?  You haven't saved yet!  All current edits will be lost!";
    // Floor pressed again while floor is pending.
    editor.layFloor({0, 0}, {1, 0});
    editor.press("floor_mc");
    EXPECT_EQ(editor.message(), "Are you sure?  The floor that is not confirmed will be lost!");
    editor.answer("noBtn_mc");
    EXPECT_TRUE(isOn("floor_mc"));
    // Adds a third cell after the answer of no, to show that the phase goes on. All of them are
    // gone after the answer of yes.
    editor.click({2, 0});
    editor.press("floor_mc");
    editor.answer("yesBtn_mc");
    EXPECT_FALSE(isOn("floor_mc"));
    EXPECT_THAT(entries("floor"), IsEmpty());

    // Floor pressed again over floor erased in this phase, with the eraser still on.
    makeRoom(2, 1);
    editor.press("floor_mc");
    editor.press("eraser_mc");
    editor.click({0, 0});
    editor.press("floor_mc");
    EXPECT_EQ(editor.message(), "Are you sure?  The floor that is not confirmed will be lost!");
    editor.answer("noBtn_mc");
    // The eraser is still on after the answer of no, so this click takes the second cell away.
    // Answering yes below brings both back.
    editor.click({1, 0});
    EXPECT_THAT(entries("floor"), IsEmpty());
    editor.press("floor_mc");
    editor.answer("yesBtn_mc");
    EXPECT_THAT(entries("floor"), SizeIs(2));

    // Nothing changed since the last save or load.
    loadText(corridor);
    editor.layFloor({3, 0}, {3, 0});
    editor.confirmFloor();
    editor.press("newLevel_mc");
    EXPECT_EQ(editor.message(), unsaved);
    editor.answer("noBtn_mc");
    // Saving clears the mark of unsaved work, and loading does the same a few lines on, so neither
    // is followed by a question.
    editor.save(file);
    editor.press("newLevel_mc");
    EXPECT_EQ(editor.message(), "");
    loadText(corridor);
    editor.press("newLevel_mc");
    EXPECT_EQ(editor.message(), "");
    EXPECT_EQ(editor.screen().generateLevelString(), "");

    // Back.
    makeRoom(1, 1);
    editor.press("back_btn");
    EXPECT_EQ(editor.message(), unsaved);
    editor.answer("noBtn_mc");
    // Leaves time for a screen change that had been started in spite of the answer to show itself.
    host.runFor(1000);
    EXPECT_THAT(entries("floor"), SizeIs(1));
    editor.press("back_btn");
    editor.answer("yesBtn_mc");
    game.awaitScreen<zolt::GameplayScreen>();
    EXPECT_EQ(game.findScreen<zolt::LevelEditorScreen>(), nullptr);
}

TEST_F(LevelFiles, BackShowsThePlatformInformationThatEditHid) {
    const auto& panel = *game.zirez().devPanel();
    // Looks for the information among the panel's children by type. The cast gives null for a
    // child of another type.
    const auto showsInformation = [&] {
        return std::ranges::any_of(panel.children(), [](const auto& child) {
            return dynamic_cast<const brax::PlatformInfoCtrl*>(child.get()) != nullptr;
        });
    };
    EXPECT_FALSE(showsInformation());
    editor.press("back_btn");
    game.awaitScreen<zolt::GameplayScreen>();
    EXPECT_TRUE(showsInformation());

    // Switches the information off by key before the editor is opened. Coming back then has to
    // leave it off, so the editor restores what was there and does not simply show it.
    host.tapKey(brax::KeyCodes::P, {.ctrlKey = true});
    editor.open();
    editor.press("back_btn");
    game.awaitScreen<zolt::GameplayScreen>();
    EXPECT_FALSE(showsInformation());
}

TEST_F(LevelFiles, TheNextVisitStartsAfresh) {
    makeRoom(3, 1);
    editor.press("puddle_mc");
    editor.setPH("2");
    editor.click({0, 0});
    editor.click({1, 0});
    editor.press("back_btn");
    editor.answer("yesBtn_mc");

    editor.open();
    // This list is shared by the whole program and outlives the editor, so puddles of the last
    // visit would remain in it unless they were cleared.
    EXPECT_TRUE(zolt::PuddleUtils::ALL_PUDDLES.isEmpty());
    makeRoom(3, 1);
    editor.place("puddle_mc", {2, 0});
    // Cell 2,0 lies beside 1,0, where the last visit had a puddle. The plain name shows that no
    // neighbour was found, and the pH is 7 again, not the 2 that was set before.
    EXPECT_THAT(entries("neutral"), ElementsAre("Liquid_2_0_1_neutral_140_0_7_1"));
}

TEST_F(LevelFiles, APhaseDialogThatTheEditorHasCoveredIsStillTheRooms) {
    editor.press("back_btn");
    game.awaitScreen<zolt::GameplayScreen>();
    tools::RoomPlayer room(game, game.openLevel("9ID"));
    const auto& cube = room.screen().cubes().first()->parentTile->data;
    // The cube is clicked after edit was pressed but before the editor has come up, so the phase
    // dialog opens in a room that is about to be covered.
    game.click(room.screen().editorHud().clip("edit_btn"));
    host.click(room.centreOf(cube.gridX, cube.gridY));
    ASSERT_TRUE(room.screen().phaseCtrl());

    game.awaitScreen<zolt::LevelEditorScreen>();
    editor.press("back_btn");
    game.awaitScreen<zolt::GameplayScreen>();
    EXPECT_TRUE(room.screen().phaseCtrl());
    // The dialog has to be usable after the return, not merely present, so a phase is chosen in it
    // and it closes.
    tools::PhaseDialogPlayer(game).evaporate();
    EXPECT_FALSE(room.screen().phaseCtrl());
}

TEST_F(LevelFiles, KeysInTheEditorDoNotMoveTheAvatarBehindIt) {
    // The room that was open before the editor still exists behind it, and its board is what the
    // keys must leave alone.
    tools::RoomPlayer room(game, *zolt::GameplayScreen::instance());
    const std::string before = room.board();
    for (const int key :
         {brax::KeyCodes::LEFT, brax::KeyCodes::UP, brax::KeyCodes::RIGHT, brax::KeyCodes::DOWN}) {
        host.tapKey(key);
        // Long enough for a step to show on the board, had the key started one.
        host.runFor(500);
        EXPECT_EQ(room.board(), before);
    }
}

} // namespace
} // namespace tests
