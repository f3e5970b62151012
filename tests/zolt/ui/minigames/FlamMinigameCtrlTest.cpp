/*
 * Plays the dialog that splits water and pairs its atoms for energy, through a driver that points,
 * clicks and waits as a player would. The fixture opens the dialog from a dispenser in the room
 * and collects what onGameComplete reports, so that a win (true), a cancel (false) and a dismissal
 * (nothing) can be told apart. The arena stands still under the guide, so the derived fixture
 * skips it before play. Free atoms drift, so tests place them by hand just before they check a
 * pairing.
 */
#include "driver/MinigamePlayer.hpp"
#include "zolt/ui/DialogTest.hpp"
#include "zolt/ui/controls/CubeCtrl.hpp"
#include "zolt/ui/controls/CubeDispenserCtrl.hpp"
#include "zolt/ui/controls/HalvidCtrl.hpp"

namespace tests {
namespace {

using namespace zolt;
using platform::Point;
using testing::ElementsAre;
using testing::IsEmpty;
using tools::MinigamePlayer;

class FlamMinigameCtrlTest : public DialogTest {
protected:
    FlamMinigameCtrlTest() {
        minigame.onGameComplete.addDelegate(&game, [this](bool won) { results.push_back(won); });
    }

    MinigamePlayer openMinigame(bool firstTime) {
        // False leaves the flag as the last opening left it, so a second opening shows whether the
        // first one cleared it.
        if (firstTime) FlamMinigameCtrl::FIRST_TIME = true;
        game.click(room.dispensers.first()->overlay().interactButton());
        game.click(room.cubeSelectPopup->clip("content_mc.flammable_mc"));
        return MinigamePlayer(game);
    }

    bool hums() { return game.zirez().videDozadIduvura().flamMinigameCtrl_electric_st().isPlaying(); }

    // Members are initialized in this order: the dialog must be open before minigame can refer to
    // it, and arena is looked up in minigame.
    MinigamePlayer player = openMinigame(true);
    FlamMinigameCtrl& minigame = player.dialog();
    platform::MovieClip& arena = minigame.clip("content_mc.arena_mc");
    std::vector<bool> results;
};

class FlamMinigamePlayTest : public FlamMinigameCtrlTest {
protected:
    FlamMinigamePlayTest() { player.skipGuide(); }
};

TEST_F(FlamMinigameCtrlTest, TheGuideShowsTheFirstTimeAndOnRequest) {
    ASSERT_TRUE(player.guide());
    player.skipGuide();
    EXPECT_TRUE(GameData::somethingOverScreen());
    player.cancel();
    player.awaitClosed();

    auto again = openMinigame(false);
    EXPECT_FALSE(again.guide());
    again.openHelp();
    game.click(again.dialog().infoPanel().clip("footer_mc.replayBtn_mc"));
    host.runFor(500);
    EXPECT_TRUE(again.guide());
    EXPECT_FALSE(again.dialog().infoPanel().parent());
}

TEST_F(FlamMinigameCtrlTest, TheArenaHoldsStillUnderTheGuide) {
    const auto where = [&] {
        std::vector<Point> places;
        for (const auto& molecule : minigame.molecules()) places.push_back(molecule.clip->position());
        return places;
    };
    const auto atStart = where();
    host.runFor(1000);
    EXPECT_EQ(where(), atStart);
    player.skipGuide();
    host.runFor(100);
    EXPECT_NE(where(), atStart);
}

TEST_F(FlamMinigameCtrlTest, ARebuildDismissesItAndItsGuideWithoutAResult) {
    room.resetBecauseHurt(GameData::FIRE_HURT);
    player.awaitClosed();
    game.waitUntil("the retry", [&] { return room.hurt().empty() && room.isAtRest(); });
    EXPECT_THAT(results, IsEmpty());
    EXPECT_FALSE(GameData::somethingOverScreen());
}

TEST_F(FlamMinigamePlayTest, WaterSplitsAfterAHoldOf600Milliseconds) {
    const auto water = refTo(player.firstWater());
    player.pointAt(*water);
    host.pressPointer();
    const Point heldAt = water->position();
    // One millisecond short of the hold. The 100 ms after the release bring the total to 699, so a
    // timer that the release failed to stop would split the water here.
    host.runFor(599);
    EXPECT_EQ(water->position(), heldAt);
    host.releasePointer();
    host.runFor(100);
    EXPECT_THAT(minigame.freeAtoms(), IsEmpty());
    EXPECT_TRUE(water->isAtRest());
    EXPECT_EQ(water->hydro1().currentLabel(), "default");

    player.pointAt(*water);
    host.pressPointer();
    host.runFor(601);
    // One water gives two hydrogens and one oxygen. Five molecules are left of the six at the
    // start.
    EXPECT_EQ(minigame.freeAtoms().size(), 3u);
    EXPECT_EQ(minigame.molecules().size(), 5u);
    EXPECT_EQ(timesPlayed("pop"), 1);
}

TEST_F(FlamMinigamePlayTest, AHeldAtomFollowsThePointerEverywhereInTheArenaAndNoFurther) {
    player.splitWater();
    // splitWater leaves the pointer pressed, and the second hydrogen is the atom it holds.
    const auto held = player.freeAtoms(SingleAtom::HYDROGEN).at(1);
    for (const Point corner : {Point{1, 1}, {349, 1}, {1, 349}, {349, 349}}) {
        host.movePointer(arena.localToGlobal(corner));
        EXPECT_LT(Point::distance(held->position(), corner), 0.01);
    }
    // The pointer is now outside the arena, whose far edge is at 350, so the atom stays behind at
    // 349.
    host.movePointer(arena.localToGlobal({355, 349}));
    host.runFrames(2);
    EXPECT_NEAR(held->x(), 349, 0.01);

    host.releasePointer();
    host.runFrames(2);
    EXPECT_LT(held->x(), 349.5);
    EXPECT_GT(Point::distance(held->position(), {349, 349}), 0.01);
}

TEST_F(FlamMinigamePlayTest, OnlyAtomsOfOneKindJoinAndOnlyCloserThan20) {
    player.splitWater();
    host.releasePointer();
    const auto hydrogen = player.freeAtoms(SingleAtom::HYDROGEN);
    hydrogen[0]->setPosition({100, 100});
    hydrogen[1]->setPosition({120, 100});
    hydrogen[0]->checkProximityTo(*hydrogen[1]);
    // An atom compared with itself is at distance 0 and of its own kind, so this shows that
    // closeness and kind alone do not make a pair.
    player.firstWater()->hydro1().checkProximityTo(player.firstWater()->hydro1());
    EXPECT_EQ(minigame.freeAtoms().size(), 3u);

    hydrogen[1]->setPosition({300, 300});
    player.freeAtoms(SingleAtom::OXYGEN).at(0)->setPosition({100, 100});
    host.runFrames(1);
    EXPECT_EQ(minigame.freeAtoms().size(), 3u);

    // The frame above let the atoms drift, so the offset starts from the current position: 19.9 is
    // just under the limit, while the 20 tried before was already too far.
    hydrogen[1]->setPosition(hydrogen[0]->position() + Point{19.9, 0});
    hydrogen[0]->checkProximityTo(*hydrogen[1]);
    EXPECT_EQ(minigame.energy(), 10);

    player.splitWater();
    const auto oxygen = player.freeAtoms(SingleAtom::OXYGEN);
    oxygen.at(1)->setPosition(oxygen.at(0)->position());
    host.runFrames(1);
    // Two oxygens do join, with a sound of their own, but they add no energy, so it stays at 10.
    EXPECT_EQ(timesPlayed("blueReform"), 1);
    EXPECT_EQ(minigame.energy(), 10);
}

TEST_F(FlamMinigamePlayTest, NothingEscapesFromTheArena) {
    player.gatherEnergy(20);
    player.splitWater();
    host.releasePointer();
    const platform::Rectangle box{0, 0, 350, 350};
    for (int frame = 0; frame < 1200; ++frame) {
        host.runFrames(1);
        for (const auto& molecule : minigame.molecules())
            ASSERT_TRUE(box.contains(molecule.clip->position()));
        for (const auto& atom : minigame.freeAtoms()) ASSERT_TRUE(box.contains(atom.clip->position()));
    }
}

TEST_F(FlamMinigamePlayTest, TheEnergyCursorReplacesThePointerOnlyOverWater) {
    player.pointAt(*player.firstWater());
    EXPECT_TRUE(game.stage().pointerHidden);
    host.movePointer({800, 300});
    EXPECT_FALSE(game.stage().pointerHidden);

    player.gatherEnergy(60);
    player.pointAt(*minigame.molecules().back().clip);
    EXPECT_FALSE(game.stage().pointerHidden);
}

TEST_F(FlamMinigamePlayTest, SixPairsFillTheTankAndEarnTheCube) {
    // Each frame is within one of energy / 60 * 100, but 33.3 becomes 34 while 83.3 becomes 83, so
    // no one rounding gives them all and they are listed. gatherEnergy takes the total to reach,
    // not an amount to add.
    for (const auto& [energy, barFrame] : {std::pair{10, 17}, {20, 34}, {30, 50}, {40, 67}, {50, 83}}) {
        player.gatherEnergy(energy);
        EXPECT_EQ(minigame.clip("content_mc.fillbar_mc").currentFrame(), barFrame);
    }
    host.runFor(1000);
    EXPECT_THAT(game.tasks, IsEmpty());
    EXPECT_TRUE(hums());

    player.gatherEnergy(60);
    game.waitUntil("the win", [&] { return !game.tasks.empty(); });
    // The win is already counted here, so cancelling as the dialog closes must not add a false to
    // the results.
    pressWithKey(minigame.clip("footer_mc.cancelBtn_mc"));
    player.awaitClosed();

    EXPECT_THAT(results, ElementsAre(true));
    EXPECT_TRUE(FlamMinigameCtrl::COMPLETED);
    EXPECT_TRUE(room.cubes().last()->isFlammable);
    EXPECT_EQ(timesPlayed("electric"), 1);
    EXPECT_FALSE(hums());
    EXPECT_FALSE(GameData::somethingOverScreen());
}

TEST_F(FlamMinigamePlayTest, TwoLastPairsThatFormTogetherWinOnce) {
    while (player.firstWater()) {
        player.splitWater();
        host.releasePointer();
    }
    const auto hydrogen = player.freeAtoms(SingleAtom::HYDROGEN);
    // Six waters give twelve hydrogens, but some can have paired while the others were being
    // split. Four leave the two pairs that this test needs to form at once.
    ASSERT_GE(hydrogen.size(), 4u);
    for (const auto& atom : hydrogen) atom->setPosition({175, 175});
    player.awaitClosed();

    EXPECT_EQ(minigame.energy(), 60);
    EXPECT_THAT(game.tasks, ElementsAre("tq_created_flammable_molecules_1"));
    EXPECT_EQ(timesPlayed("flamSuccess"), 1);
    EXPECT_THAT(results, ElementsAre(true));
}

TEST_F(FlamMinigamePlayTest, UnderTheHelpNothingMovesOrPairsAndTheWinWaitsToBeSeen) {
    player.gatherEnergy(50);
    player.splitWater();
    host.releasePointer();
    const auto hydrogen = player.freeAtoms(SingleAtom::HYDROGEN);
    ASSERT_GE(hydrogen.size(), 2u);
    player.openHelp();
    const Point heldAt = hydrogen[0]->position();
    host.runFor(1000);
    EXPECT_EQ(hydrogen[0]->position(), heldAt);
    // Two hydrogens at one point would pair at the next check if the help did not hold the game.
    hydrogen[1]->setPosition(heldAt);
    host.runFor(1000);
    EXPECT_EQ(minigame.energy(), 50);

    player.click("content_mc.helpBtn_mc");
    game.waitUntil("the last pair", [&] { return minigame.energy() == 60; });
    // The tank is full but the win has not been announced yet; reopening the help must hold it
    // back for as long as the panel stays.
    player.openHelp();
    host.runFor(3000);
    EXPECT_THAT(game.tasks, IsEmpty());
    EXPECT_EQ(timesPlayed("flamSuccess"), 0);

    player.click("content_mc.helpBtn_mc");
    player.awaitClosed();
    EXPECT_EQ(timesPlayed("flamSuccess"), 1);
    EXPECT_THAT(results, ElementsAre(true));
}

TEST_F(FlamMinigamePlayTest, CancellingEarnsNothingEvenAfterTheLastPair) {
    player.gatherEnergy(60);
    // This falls between the full tank and the win: a cancel still reports false here, unlike one
    // that comes after the task.
    host.runFrames(26);
    player.cancel();
    player.awaitClosed();

    EXPECT_THAT(results, ElementsAre(false));
    EXPECT_THAT(game.tasks, IsEmpty());
    EXPECT_FALSE(FlamMinigameCtrl::COMPLETED);
    EXPECT_FALSE(hums());
}

TEST_F(FlamMinigamePlayTest, TheHelpButtonTogglesTheInfoPanelAndCancelSilencesIt) {
    player.openHelp();
    EXPECT_EQ(timesPlayed("audio/vo/panelInfo_flame"), 1);
    player.click("content_mc.helpBtn_mc");
    EXPECT_FALSE(voice().isPlaying());
    host.runFor(400);
    EXPECT_FALSE(minigame.infoPanel().parent());

    player.openHelp();
    player.cancel();
    player.awaitClosed();
    EXPECT_FALSE(voice().isPlaying());
    EXPECT_FALSE(minigame.infoPanel().parent());
}

} // namespace
} // namespace tests
