/*
 * Draws levels with the editor's tools and checks the entries that a save would write. An entry
 * holds the art name, the column and row, a depth, the type and the position, where a cell is 70
 * wide and high; some types add fields of their own. Floor edits wait until they are confirmed or
 * cancelled, and colours and cube counts are given in a panel after the object is placed. Many
 * tests therefore depend on the exact order of presses and clicks.
 */
#include <fmt/format.h>

#include "brax/io/KeyCodes.hpp"
#include "platform/io/Files.hpp"
#include "zolt/levelEditor/EditorTest.hpp"
#include "zolt/levelEditor/utils/BaseTileUtils.hpp"

namespace tests {
namespace {

using namespace testing;

class Drawing : public EditorTest {};

TEST_F(Drawing, OuterWallsCloseTheConfirmedFloor) {
    // Two squares have eight sides, and the two that they share get no outer wall, which leaves
    // six. The right wall of column 10 stands at 11 times 70, or 770.
    editor.layFloor({9, 6}, {10, 6});
    EXPECT_FALSE(editor.button("start_mc").enabled());
    editor.confirmFloor();
    EXPECT_THAT(entries("outer"), ElementsAre("TileWallVertical_9_6_7_outer_630_420_left",
                                              "TileWallHorizontal_9_6_7_outer_630_420_up",
                                              "TileWallHorizontal_9_6_7_outer_630_490_down",
                                              "TileWallVertical_10_6_7_outer_770_420_right",
                                              "TileWallHorizontal_10_6_7_outer_700_420_up",
                                              "TileWallHorizontal_10_6_7_outer_700_490_down"));

    editor.press("interiorWall_mc");
    editor.clickLeftEdge({10, 6});
    editor.press("floor_mc");
    erase({10, 6});
    // Erasing alone leaves the outer walls as they were. They are worked out anew on confirming:
    // one square is left, so four walls, and the inner wall goes because it has lost its
    // neighbour.
    EXPECT_THAT(entries("outer"), SizeIs(6));
    editor.confirmFloor();
    EXPECT_THAT(entries("outer"), SizeIs(4));
    EXPECT_THAT(entries("inner"), IsEmpty());
}

TEST_F(Drawing, CancellingDropsNewFloorAndBringsErasedFloorBack) {
    makeRoom(2, 1);
    editor.place("floor_mc", {2, 0});
    erase({0, 0});
    // Lays new floor where the old was just erased. Cancelling has to drop this square and restore
    // the old one, so that 0,0 is listed once and not twice; it comes last because it was put
    // back.
    editor.click({0, 0});
    editor.cancelFloor();
    EXPECT_THAT(entries("floor"), ElementsAre("TileFloor_1_0_0_floor_70_0", "TileFloor_0_0_0_floor_0_0"));

    // The floor at 2,0 was dropped, so nothing can stand there and only the click on 0,0 places a
    // block.
    editor.place("burnie_mc", {2, 0});
    editor.click({0, 0});
    EXPECT_THAT(entries("burnieBlock"), ElementsAre("Burnie_0_0_5_burnieBlock_0_0"));
}

TEST_F(Drawing, ConfirmAndCancelEndTheEraser) {
    makeRoom(4, 1);
    for (const bool confirming : {true, false}) {
        editor.press("floor_mc");
        editor.press("eraser_mc");
        // The first round erases 0,0 and confirms, so that square is gone for good. The second
        // erases 3,0 and cancels, so it returns. The clicks on 1,0 and 2,0 would remove more floor
        // if the eraser were still on.
        editor.click({confirming ? 0 : 3, 0});
        confirming ? editor.confirmFloor() : editor.cancelFloor();
        EXPECT_FALSE(isOn("eraser_mc"));
        editor.click({1, 0});
        editor.click({2, 0});
    }
    EXPECT_THAT(entries("floor"), ElementsAre("TileFloor_1_0_0_floor_70_0", "TileFloor_2_0_0_floor_140_0",
                                              "TileFloor_3_0_0_floor_210_0"));
}

TEST_F(Drawing, CancelBringsBackAllFloorErasedInThePhase) {
    makeRoom(3, 1);
    editor.press("floor_mc");
    // Each call turns the eraser on and off again, so the squares go in two separate turns of the
    // eraser within one floor phase.
    erase({0, 0});
    erase({1, 0});
    editor.cancelFloor();
    EXPECT_THAT(entries("floor"), SizeIs(3));
}

TEST_F(Drawing, OnlyTheLitButtonsToolActs) {
    makeRoom(9, 1);
    // A file that is refused leaves the tool, and its button, as they were.
    editor.press("puddle_mc");
    loadText("Dear parents;");
    editor.answer("okBtn_mc");
    editor.click({7, 0});
    EXPECT_TRUE(isOn("puddle_mc"));
    EXPECT_THAT(entries("neutral"), SizeIs(1));

    // The cube flyout ends the eraser too.
    editor.place("burnie_mc", {6, 0});
    editor.press("eraser_mc");
    editor.press("cube_mc");
    editor.click({6, 0});
    EXPECT_FALSE(isOn("eraser_mc"));
    EXPECT_THAT(entries("burnieBlock"), SizeIs(1));

    // The switch tool, woken to erase a switch, is not left on without its button.
    editor.press("switch_mc");
    for (int i = 0; i < 6; ++i) {
        editor.click({i, 0});
        editor.chooseColor(i);
    }
    // The crate keeps its cell.
    editor.click({8, 0});
    editor.chooseColor(6);
    // The eraser cannot be pressed while no tool is lit, and with all seven colours used the
    // switch button is asleep. Another tool has to be lit first.
    editor.press("burnie_mc");
    editor.press("eraser_mc");
    editor.press("switch_mc");
    editor.click({3, 0});
    editor.press("switch_mc");
    EXPECT_FALSE(isOn("switch_mc"));
    // Seven switches were placed and the one at 3,0 was erased. This click must leave the number
    // at six.
    editor.click({7, 0});
    EXPECT_THAT(entries("flameSwitch"), SizeIs(6));
}

TEST_F(Drawing, ObjectsKeepOffCellsThatCannotTakeThem) {
    makeRoom(4, 1);
    editor.place("start_mc", {0, 0});
    editor.place("exit_mc", {1, 0});
    const auto clickAll = [&](int columns) {
        for (int x = 0; x < columns; ++x) editor.click({x, 0});
    };
    chooseCube("cubeBtn_mc");
    // Three columns only, so that 3,0 stays free for the flammable cube. The second round clicks
    // the cube that the first one placed and must not stack another on it.
    clickAll(3);
    clickAll(3);
    // One cube to a cell, whatever its kind.
    editor.press("cubeFlyout_mc.cubeFlammableBtn_mc");
    // The fifth column has no floor, so this also tries a click outside the room.
    clickAll(5);
    editor.press("cubeFlyout_mc.cubeBtn_mc");
    clickAll(4);
    editor.press("exit_mc");
    clickAll(3);
    editor.press("start_mc");
    clickAll(3);
    EXPECT_THAT(entries("cube"), ElementsAre("TheCube_2_0_5_cube_140_0"));
    EXPECT_THAT(entries("cubeFlam"), ElementsAre("TheCube_3_0_5_cubeFlam_210_0"));
    EXPECT_THAT(entries("portal"), ElementsAre("TileLift_1_0_5_portal_70_0"));
    EXPECT_THAT(entries("avatar"), ElementsAre("CharacterProtag_0_0_4_avatar_0_0"));

    // Of all these, only a flammable cube lets its floor go.
    editor.press("floor_mc");
    editor.press("eraser_mc");
    clickAll(4);
    EXPECT_THAT(entries("floor"), SizeIs(3));
}

TEST_F(Drawing, EachObjectTakesACellOfItsOwn) {
    makeRoom(8, 1);
    editor.place("start_mc", {0, 0});
    editor.place("exit_mc", {1, 0});
    chooseCube("cubeBtn_mc");
    editor.click({2, 0});
    chooseCube("cubeFlammableBtn_mc");
    editor.click({3, 0});
    editor.place("burnie_mc", {4, 0});
    editor.place("dispenser_mc", {5, 0});
    editor.setCubeCount("2");
    editor.place("switch_mc", {6, 0});
    editor.chooseColor(0);
    editor.place("flame_mc", {7, 0});
    editor.chooseColor(0);
    // From here on each of the eight cells holds one object. The level string also keeps the order
    // of the entries, so even an object that was removed and put back could show up as a
    // difference.
    const std::string placed = editor.screen().generateLevelString();

    const auto tryEveryCell = [&](std::string_view what) {
        for (int x = 0; x < 8; ++x) editor.click({x, 0});
        EXPECT_EQ(editor.screen().generateLevelString(), placed) << what;
    };
    for (const char* kind : {"cubeBtn_mc", "cubeFlammableBtn_mc"}) {
        chooseCube(kind);
        tryEveryCell(kind);
    }
    for (const char* tool : {"start_mc", "exit_mc", "burnie_mc", "dispenser_mc", "switch_mc", "flame_mc"}) {
        editor.press(tool);
        tryEveryCell(tool);
    }
    // The clicks are refused silently, without a message to answer.
    EXPECT_EQ(editor.message(), "");
}

TEST_F(Drawing, WallsGoOnlyBetweenTwoFloorSquares) {
    makeRoom(2, 2);
    editor.press("interiorWall_mc");
    editor.clickLeftEdge({1, 0});
    editor.clickTopEdge({1, 1});
    // Along the outer walls, and where there is no floor at all.
    editor.clickLeftEdge({0, 0});
    editor.clickTopEdge({1, 0});
    editor.clickLeftEdge({2, 1});
    editor.clickTopEdge({0, 2});
    editor.clickLeftEdge({5, 4});
    editor.clickTopEdge({5, 4});
    EXPECT_THAT(entries("inner"), ElementsAre(StartsWith("TileWallVertical_1_0_6_inner_70_0"),
                                              StartsWith("TileWallHorizontal_1_1_6_inner_70_70")));

    // Also in a loaded level, which has no outer walls of its own until the floor is confirmed again.
    loadText("TileFloor_0_0_0_floor_0_0;TileFloor_1_0_0_floor_70_0;TileWallVertical_0_0_7_outer_0_0_left");
    editor.press("interiorWall_mc");
    // Only this edge has an outer wall in the loaded text. The top of 1,0 has none, so the refusal
    // there must come from the missing floor above it and not from a wall already in place.
    editor.clickLeftEdge({0, 0});
    editor.clickTopEdge({1, 0});
    editor.clickLeftEdge({1, 0});
    EXPECT_THAT(entries("inner"), ElementsAre(StartsWith("TileWallVertical_1_0_6_inner_70_0")));
}

TEST_F(Drawing, TheCubePanelWithoutAKindLeavesNothingToErase) {
    makeRoom(2, 1);
    chooseCube("cubeBtn_mc");
    editor.click({0, 0});
    editor.place("burnie_mc", {1, 0});
    editor.press("cube_mc");
    EXPECT_FALSE(editor.button("eraser_mc").enabled());
    // Clicks the sleeping button directly. Neither the cube nor the block may vanish with the two
    // clicks that follow.
    host.click(editor.button("eraser_mc"));
    editor.click({0, 0});
    editor.click({1, 0});
    EXPECT_FALSE(isOn("eraser_mc"));
    EXPECT_THAT(entries("cube"), SizeIs(1));
    EXPECT_THAT(entries("burnieBlock"), SizeIs(1));
}

TEST_F(Drawing, ASwitchLeftGreyIsNotKept) {
    makeRoom(5, 1);
    // Placing the next one, choosing another tool, and saving each pass its colour over.
    editor.place("switch_mc", {0, 0});
    // The switch at 0,0 is still grey and is dropped by this click. The one placed here gets
    // colour 2 and is the only switch that survives the test.
    editor.click({1, 0});
    editor.chooseColor(2);
    editor.click({2, 0});
    editor.press("flame_mc");
    game.waitUntil("the colour panel to close", [&] { return !editor.findInPanel("swatches_mc"); });
    editor.place("switch_mc", {3, 0});
    editor.place("start_mc", {4, 0});
    // The exit can go where the second grey switch stood, which shows that a dropped switch gives
    // its cell back.
    editor.place("exit_mc", {2, 0});
    editor.place("switch_mc", {3, 0});
    // Start and exit are in place by now, so the level can be saved. The switch at 3,0 is still
    // grey, and its position, 3 times 70, must not turn up in the file.
    editor.save(folder.path() / "grey.zlv");
    EXPECT_THAT(entries("flameSwitch"), ElementsAre("Switch_1_0_5_flameSwitch_70_0_2"));
    EXPECT_THAT(platform::readFile(folder.path() / "grey.zlv"), Not(HasSubstr("flameSwitch_210_0")));

    // A burner may stay grey: without a switch it always burns.
    editor.place("flame_mc", {0, 0});
    editor.press("burnie_mc");
    EXPECT_THAT(entries("burner"), ElementsAre("PilotFlame_0_0_5_burner_0_0_-1"));
}

TEST_F(Drawing, ALoadedStartIsMovedAndFreesItsCell) {
    loadText("TileFloor_0_0_0_floor_0_0;TileFloor_1_0_0_floor_70_0;CharacterProtag_0_0_4_avatar_0_0");
    editor.place("start_mc", {1, 0});
    EXPECT_FALSE(editor.button("eraser_mc").enabled());
    // The exit is accepted at 0,0 only if moving the start has really emptied that cell. There is
    // one avatar entry at the end, not a second beside the loaded one.
    editor.place("exit_mc", {0, 0});
    EXPECT_THAT(entries("avatar"), ElementsAre("CharacterProtag_1_0_4_avatar_70_0"));
    EXPECT_THAT(entries("portal"), SizeIs(1));
}

TEST_F(Drawing, ErasingAPuddleRemovesAllOfItAndRenumbersTheRest) {
    makeRoom(5, 1);
    editor.place("puddle_mc", {0, 0});
    // One drag makes one puddle, and the last field of an entry is the puddle's number. All three
    // cells get number 2, and their names show the joined sides: 6 right, 46 both, 4 left.
    editor.drag({{1, 0}, {2, 0}, {3, 0}});
    editor.click({4, 0});
    EXPECT_THAT(entries("neutral"),
                ElementsAre("Liquid_0_0_1_neutral_0_0_7_1", "Liquid6_1_0_1_neutral_70_0_7_2",
                            "Liquid46_2_0_1_neutral_140_0_7_2", "Liquid4_3_0_1_neutral_210_0_7_2",
                            "Liquid_4_0_1_neutral_280_0_7_3"));
    // Erasing the middle cell takes all of puddle 2, and puddle 3 becomes 2. The next click is
    // therefore number 3. It lies beside 4,0 but keeps the plain Liquid shape, because cells join
    // only within one puddle.
    erase({2, 0});
    editor.click({3, 0});
    EXPECT_THAT(entries("neutral"),
                ElementsAre("Liquid_0_0_1_neutral_0_0_7_1", "Liquid_4_0_1_neutral_280_0_7_2",
                            "Liquid_3_0_1_neutral_210_0_7_3"));
}

TEST_F(Drawing, APuddleCanBeErasedThoughTheToolChangedInTheMiddleOfIt) {
    makeRoom(2, 1);
    editor.place("puddle_mc", {1, 0});
    host.movePointer(zolt::BaseTileUtils::getBaseTileByGridIdx(0, 0)->getBounds(nullptr).centre());
    host.pressPointer();
    // The button is held over 0,0 while the keyboard walks the focus to the eraser, so the tool
    // changes before the puddle is finished. The limit of 40 ends the loop if the focus never gets
    // there.
    for (int i = 0; i < 40 && game.stage().focus() != &editor.button("eraser_mc"); ++i)
        host.tapKey(brax::KeyCodes::TAB);
    host.tapKey(brax::KeyCodes::ENTER);
    host.releasePointer();
    // Erases the puddle that was interrupted. The one at 1,0 stays and keeps number 1.
    editor.click({0, 0});
    EXPECT_THAT(entries("neutral"), ElementsAre("Liquid_1_0_1_neutral_70_0_7_1"));
}

TEST_F(Drawing, ANewPuddleNeverTakesTheNumberOfALoadedOne) {
    loadText(
        "TileFloor_0_0_0_floor_0_0;TileFloor_1_0_0_floor_70_0;TileFloor_2_0_0_floor_140_0;"
        "Liquid_0_0_1_neutral_0_0_0_3;Liquid_2_0_1_neutral_140_0_14_1");
    // The loaded puddles are numbered 3 and 1. Counting them would give the new one 3 again, so it
    // takes the highest number plus one, which is 4.
    editor.place("puddle_mc", {1, 0});
    EXPECT_THAT(entries("neutral"),
                ElementsAre("Liquid_0_0_1_neutral_0_0_0_3", "Liquid_2_0_1_neutral_140_0_14_1",
                            "Liquid_1_0_1_neutral_70_0_7_4"));
    // After an erasure the rest are numbered by their place in the list: the former 3 becomes 1
    // and the former 1 becomes 2.
    erase({1, 0});
    EXPECT_THAT(entries("neutral"),
                ElementsAre("Liquid_0_0_1_neutral_0_0_0_1", "Liquid_2_0_1_neutral_140_0_14_2"));
}

TEST_F(Drawing, ThePHIsKeptOnItsScale) {
    struct Case {
        const char* typed;
        const char* field;
        const char* ph;
    };
    editor.press("puddle_mc");
    const auto text = [&](const char* name) {
        return editor.button("setpH_mc.content_mc").child<platform::TextField>(name).text();
    };
    // Values above 14 are cut to 14, and an empty field counts as 0. A leading zero stays in the
    // field but not in the pH. In the last case the sign and the letter are skipped and two digits
    // are kept: 123 cut to the scale would have given 14 instead of 12.
    for (const Case each :
         {Case{"99", "14", "14"}, {"", "0", "0"}, {"07", "07", "7"}, {"-1x23", "12", "12"}}) {
        editor.setPH(each.typed);
        EXPECT_EQ(text("newpH_txt"), each.field);
        EXPECT_EQ(text("currentpH_txt"), each.ph);
    }
}

TEST_F(Drawing, ACountGoesToTheDispenserPlacedLast) {
    makeRoom(3, 1);
    editor.place("dispenser_mc", {0, 0});
    editor.click({1, 0});
    // There is no floor at 5,5, so no dispenser is placed and the count still belongs to the one
    // at 1,0. An empty count is stored as 0.
    editor.click({5, 5});
    editor.setCubeCount("");
    editor.click({2, 0});
    host.type("9");
    // The typed 9 is thrown away, and the dispenser keeps the 1 that it was placed with. The first
    // dispenser, whose panel was passed over, has the same 1.
    editor.answer("cancelBtn_mc");
    EXPECT_THAT(entries("dispenser"), ElementsAre("CubeDispenserArt_0_0_5_dispenser_0_0_1",
                                                  "CubeDispenserArt_1_0_5_dispenser_70_0_0",
                                                  "CubeDispenserArt_2_0_5_dispenser_140_0_1"));
}

TEST_F(Drawing, EachColourServesOneSwitchUntilThatIsErased) {
    makeRoom(8, 1);
    editor.press("switch_mc");
    for (int i = 0; i < 7; ++i) {
        editor.click({i, 0});
        EXPECT_FALSE(editor.panelButton("confirmBtn_mc").enabled());
        // Colour 0 is free only for the first switch; from then on it is taken and its swatch
        // stays disabled.
        EXPECT_EQ(editor.swatch(0).enabled(), i == 0);
        editor.chooseColor(i);
    }
    EXPECT_FALSE(editor.button("switch_mc").enabled());
    EXPECT_FALSE(editor.button("eraser_mc").enabled()) << "no tool is lit";
    const std::string sevenColours = editor.screen().generateLevelString();
    // Loading has to find the used colours in the text, so that the button sleeps just as it did
    // after placing them by hand.
    loadText(sevenColours);
    EXPECT_FALSE(editor.button("switch_mc").enabled());

    // The eraser lends the button, so that switches can be chosen for erasing; no eighth can be placed.
    editor.press("burnie_mc");
    editor.press("eraser_mc");
    editor.place("switch_mc", {7, 0});
    host.runFrames(1);
    EXPECT_TRUE(isOn("switch_mc"));
    EXPECT_TRUE(isOn("eraser_mc"));
    EXPECT_EQ(editor.button("hint_mc").currentLabel(), "eraser");
    EXPECT_THAT(entries("flameSwitch"), SizeIs(7));
    // With both buttons on, a click on a switch erases it. This one had colour 3, the colour that
    // is used again below.
    editor.click({3, 0});
    EXPECT_THAT(entries("flameSwitch"), SizeIs(6));
    // The freed colour lets the lit button place a switch once the eraser is off.
    editor.press("eraser_mc");
    editor.click({7, 0});
    editor.chooseColor(3);
    EXPECT_EQ(entries("flameSwitch").back(), "Switch_7_0_5_flameSwitch_490_0_3");

    // Erasing a grey switch frees no colour, so the button goes back to sleep.
    loadText(sevenColours + ";Switch_7_0_5_flameSwitch_490_0_-1");
    editor.press("burnie_mc");
    editor.press("eraser_mc");
    editor.press("switch_mc");
    // Erases the grey switch. Seven coloured ones remain, so there is still no colour to give.
    editor.click({7, 0});
    editor.press("eraser_mc");
    EXPECT_THAT(entries("flameSwitch"), SizeIs(7));
    EXPECT_FALSE(isOn("switch_mc"));
    EXPECT_FALSE(editor.button("switch_mc").enabled());
    EXPECT_FALSE(editor.button("eraser_mc").enabled());
}

TEST_F(Drawing, APassedOverColourPanelSpoilsNothing) {
    makeRoom(4, 1);
    editor.place("switch_mc", {0, 0});
    editor.place("flame_mc", {1, 0});
    // Picks colour 2 for the burner at 1,0 but does not confirm it. The next click passes that
    // panel over, and the confirm after it must not hand the colour to either burner.
    game.click(editor.swatch(2));
    editor.click({2, 0});
    editor.answer("confirmBtn_mc");

    // The tool has forgotten this burner by the time that the colour comes.
    editor.click({3, 0});
    editor.press("flame_mc");
    // The first press turns the tool off and the second turns it on again, which cuts its tie to
    // the burner at 3,0.
    editor.press("flame_mc");
    editor.chooseColor(4);
    EXPECT_THAT(entries("flameSwitch"), IsEmpty());
    EXPECT_THAT(entries("burner"), AllOf(SizeIs(3), Each(EndsWith("_-1"))));
    // The grey switch has left 0,0, so a burner can go there and open the panel. Colour 4 went to
    // no burner or switch and must still be on offer.
    editor.click({0, 0});
    EXPECT_TRUE(editor.swatch(4).enabled());
}

/// A room that can be saved, in which floor is erased and waits for Confirm or Cancel.
class WaitingFloor : public EditorTest {
protected:
    WaitingFloor() {
        makeRoom(8, 3);
        editor.place("start_mc", {0, 2});
        editor.place("exit_mc", {7, 2});
    }

    // Leaves the floor tool and the eraser on and the change unconfirmed, unlike erase, which
    // turns the eraser off again.
    void eraseFloor(const std::vector<tools::EditorPlayer::Cell>& cells) {
        editor.press("floor_mc");
        editor.press("eraser_mc");
        for (const auto cell : cells) editor.click(cell);
    }
};

TEST_F(WaitingFloor, ErasedFloorIsConfirmedBeforeTheLevelIsSaved) {
    eraseFloor({{3, 1}, {3, 0}});
    editor.press("export_btn");
    EXPECT_EQ(editor.message(), "Must confirm outer walls before saving!");
    // The save is refused before a file dialog opens, so nothing has been written yet.
    EXPECT_THAT(host.fileDialogs(), IsEmpty());
    editor.answer("okBtn_mc");

    editor.confirmFloor();
    editor.save(folder.path() / "holed.zlv");
    const std::string saved = platform::readFile(folder.path() / "holed.zlv");
    for (const std::string& text : platform::split(saved, ";")) {
        const zolt::LevelEntry wall(text);
        if (wall.type() != "outer") continue;
        // Each outer wall has to belong to a square that still has floor. The underscore after the
        // row keeps row 1 from matching row 10.
        EXPECT_THAT(saved, HasSubstr(fmt::format("TileFloor_{}_{}_", wall.gridX(), wall.gridY()))) << text;
    }
    // The hole in column 3 is closed from both sides: the right side of 2,1 at 3 times 70, or 210,
    // and the left side of 4,0 at 280.
    EXPECT_THAT(saved, AllOf(HasSubstr("TileWallVertical_2_1_7_outer_210_70_right"),
                             HasSubstr("TileWallVertical_4_0_7_outer_280_0_left")));
}

TEST_F(WaitingFloor, NoToolPlacesWhileTheFloorWaits) {
    editor.press("switch_mc");
    for (int i = 0; i < 7; ++i) {
        editor.click({i, 0});
        editor.chooseColor(i);
    }
    const auto switches = entries("flameSwitch");
    // The switch of the first colour goes with its floor, which Cancel brings back with it.
    eraseFloor({{0, 0}});
    // One colour is free now that its switch is gone, but the button must sleep while the floor
    // waits. The tool would otherwise place an eighth switch that clashes with the one Cancel
    // brings back.
    EXPECT_FALSE(editor.button("switch_mc").enabled());
    host.click(editor.button("switch_mc"));
    editor.click({1, 1});
    EXPECT_EQ(editor.findInPanel("swatches_mc"), nullptr);
    editor.cancelFloor();
    // Compared without order, since what Cancel restores need not return to its old place in the
    // list.
    EXPECT_THAT(entries("flameSwitch"), UnorderedElementsAreArray(switches));
    EXPECT_FALSE(editor.button("switch_mc").enabled());
}

TEST_F(WaitingFloor, ConfirmKeepsAWallOnlyBetweenTwoFloorSquares) {
    editor.press("interiorWall_mc");
    editor.clickLeftEdge({3, 1});
    editor.clickTopEdge({5, 1});
    editor.clickLeftEdge({6, 1});
    // Takes one square from each of the first two walls: 2,1 lies left of the wall at 3,1, and 5,0
    // above the wall at 5,1. The wall between 5,1 and 6,1 keeps both squares and is the one that
    // remains.
    eraseFloor({{2, 1}, {5, 0}});
    editor.confirmFloor();
    EXPECT_THAT(entries("inner"), ElementsAre("TileWallVertical_6_1_6_inner_420_70_left"));
}

} // namespace
} // namespace tests
