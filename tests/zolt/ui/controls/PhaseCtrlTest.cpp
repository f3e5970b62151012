/*
 * Drives the dialog in which a cube is turned solid, liquid or gas, with a second question about
 * its pH when liquid is chosen. The fixture opens the dialog on the first cube while it is being
 * constructed and records two streams: the results the dialog reports and the state changes of its
 * graph. Tests act through a player object and then compare these lists, often after extra clicks
 * or keys during closing, since one dialog may report at most one result. The closing checks
 * confirm that the flags, the info panel and the voice have let go of the room.
 */
#include "driver/PhaseDialogPlayer.hpp"
#include "platform/text/TextField.hpp"
#include "zolt/ui/DialogTest.hpp"
#include "zolt/ui/controls/AvatarCtrl.hpp"
#include "zolt/ui/controls/CubeCtrl.hpp"
#include "zolt/ui/controls/CubeOverlay.hpp"
#include "zolt/ui/controls/PHSliderCtrl.hpp"
#include "zolt/ui/controls/StateChangeGraph.hpp"

namespace tests {
namespace {

using namespace zolt;
using platform::Point;
using testing::ElementsAre;
using testing::IsEmpty;

class PhaseCtrlTest : public DialogTest {
protected:
    // The body runs after all members are initialised, so the dialog is already open here.
    // Anything it reported while opening would be missed by these delegates.
    PhaseCtrlTest() {
        dialog.onPhaseSelectionComplete.addDelegate(
            &game, [this](const std::string& state) { results.push_back(state); });
        dialog.onCancel.addDelegate(&game, [this] { results.push_back("cancel"); });
        dialog.scGraph().onStateChange.addDelegate(
            &game, [this](const std::string& state) { changes.push_back(state); });
    }

    // Called from a member initialiser, so it may use only what the base fixture has set up, not
    // the members declared below.
    tools::PhaseDialogPlayer openDialog() {
        game.click(room.cubes().first()->cubeOverlayRef->button());
        return tools::PhaseDialogPlayer(game);
    }

    // Leaves the pH question open and unanswered; converting to liquid reports no result until
    // that question is confirmed.
    void askForLiquid() {
        player.dragKnobTo("liquid");
        player.convert();
        player.question();
    }

    void expectRoomIsFree() {
        EXPECT_FALSE(GameData::somethingOverScreen());
        EXPECT_FALSE(GameData::CONFIGURE_MODE);
        EXPECT_FALSE(dialog.infoPanel().parent());
        EXPECT_FALSE(voice().isPlaying());
    }

    // Members are initialised in this order: opening the dialog gives the player, the player gives
    // the dialog, and the dialog gives the knob. Moving one of these lines up would read a member
    // that is not yet initialised.
    tools::PhaseDialogPlayer player = openDialog();
    PhaseCtrl& dialog = player.dialog();
    platform::MovieClip& knob = dialog.scGraph().clip("sliderTemperature_mc.btn_mc");
    std::vector<std::string> results;
    std::vector<std::string> changes;
};

TEST_F(PhaseCtrlTest, TheKnobStaysUnderThePointerAndPicksTheState) {
    // The knob is held between x 10 and 280, so 300 gives 280 and -20 gives 10. The state changes
    // just after 99 and just after 188, about 33 and 66 percent of that track. The colour frame
    // runs from 1 to 100 along it, which makes 145.5 frame 50.
    const struct {
        double pointer, knob;
        const char *state, *matter;
        int colour;
    } moves[] = {
        {99, 99, "solid", "solid", 33},
        {99.2, 99.2, "liquid", "solidToLiquid", 33},
        {188, 188, "liquid", "liquid", 66},
        {188.4, 188.4, "gas", "liquidToGas", 66},
        {300, 280, "gas", "gas", 100},
        {145.5, 145.5, "liquid", "gasToLiquid", 50},
        {-20, 10, "solid", "liquidToSolid", 1},
        // A jump has no transition, yet the picture must not go on showing the old state.
        {250.5, 250.5, "gas", "gas", 89},
        {20, 20, "solid", "solid", 4},
    };
    game.hover(knob);
    host.pressPointer();
    for (const auto& move : moves) {
        SCOPED_TRACE(move.pointer);
        host.movePointer(knob.parent()->localToGlobal({move.pointer, 20}));
        EXPECT_NEAR(knob.x(), move.knob, 0.01);
        EXPECT_EQ(knob.clip("colorShift_mc").currentFrame(), move.colour);
        EXPECT_EQ(dialog.clip("content_mc.convertBtn_mc.text_mc").currentLabel(), move.state);
        EXPECT_EQ(dialog.scGraph().clip("matterDisplay_mc").currentLabel(), move.matter);
        // Lets a transition play out. That is why the row at 188 finds "liquid" where the row
        // before it found "solidToLiquid".
        host.runFor(1000);
    }
    host.releasePointer();
    // The knob was released at 20. If it still followed the pointer, x 250 would add another "gas"
    // to the changes.
    host.movePointer(knob.parent()->localToGlobal({250, 0}));

    // The solid state at the start is not reported, and moves within one state, such as 99.2 to
    // 188, add nothing.
    EXPECT_THAT(changes, ElementsAre("liquid", "gas", "liquid", "solid", "gas", "solid"));
    EXPECT_EQ(timesPlayed("pingPong"), 1);
    EXPECT_EQ(knob.currentLabel(), "up");
}

TEST_F(PhaseCtrlTest, GasIsReportedAtTheClickAndOnlyOnce) {
    player.dragKnobTo("gas");
    player.convert();
    EXPECT_THAT(results, ElementsAre("gas"));
    EXPECT_TRUE(GameData::CONFIGURE_MODE);

    // While the dialog closes, it gets a second convert, a cancel by key and a pointer over the
    // peek area. None of them may add a result or stop the closing.
    host.click(dialog.clip("content_mc.convertBtn_mc"));
    pressWithKey(dialog.clip("footer_mc.cancelBtn_mc"));
    host.movePointer(dialog.clip("collapseHit_mc").getBounds(nullptr).centre());
    player.awaitClosed();

    EXPECT_THAT(results, ElementsAre("gas"));
    EXPECT_THAT(game.tasks, ElementsAre("tq_transitioned_solid_to_gas_1"));
    EXPECT_NE(room.avatar->contentMC().currentLabel(), "interact");
    expectRoomIsFree();
}

TEST_F(PhaseCtrlTest, StayingSolidIsNoLearningTask) {
    // The knob has not been moved, so this converts solid to solid: a result is reported, but no
    // task is recorded.
    player.convert();
    player.awaitClosed();
    EXPECT_THAT(results, ElementsAre("solid"));
    EXPECT_THAT(game.tasks, IsEmpty());
}

TEST_F(PhaseCtrlTest, ThePHPointerSnapsToAcidNeutralOrBase) {
    const struct {
        double share;
        int pH;
        // The cuts lie between 0.329 and 0.331 and between 0.669 and 0.671 of the width. The
        // shares -0.1 and 1.1 lie beyond the ends and must settle on 0 and 14.
        const char* label;
    } drags[] = {{0.329, 0, "acid"},    {0.331, 7, "neutral"}, {0.671, 14, "base"},
                 {0.669, 7, "neutral"}, {-0.1, 0, "acid"},     {1.1, 14, "base"}};
    askForLiquid();
    const auto& slider = player.question().clip("content_mc.sliderIons_mc");
    for (const auto& drag : drags) {
        SCOPED_TRACE(drag.share);
        // The player expects a pH, so the share is scaled up: 0.329 becomes 4.606, which still
        // snaps to 0. A snapped 7 puts the pointer at half the width of the hit area.
        player.dragPointerTo(drag.share * 14);
        EXPECT_EQ(PHSliderCtrl::SELECTED_PH, drag.pH);
        EXPECT_DOUBLE_EQ(slider.clip("pointer_mc").x(), slider.clip("hit_mc").width() * drag.pH / 14);
        EXPECT_EQ(slider.child<platform::TextField>("pointer_mc.num_txt").text(), std::to_string(drag.pH));
        EXPECT_EQ(player.question().clip("footer_mc.confirmBtn_mc.text_mc").currentLabel(), drag.label);
    }
    EXPECT_THAT(results, IsEmpty());

    player.confirm();
    // Confirms again by key during closing; "liquid" must still be reported just once.
    pressWithKey(dialog.liquidQuestion()->clip("footer_mc.confirmBtn_mc"));
    player.awaitClosed();
    EXPECT_THAT(results, ElementsAre("liquid"));
    EXPECT_THAT(game.tasks, ElementsAre("tq_transitioned_solid_to_liquid_1"));
    expectRoomIsFree();
}

TEST_F(PhaseCtrlTest, ThereIsOneQuestionAtATimeAndEachStartsNeutral) {
    askForLiquid();
    EXPECT_FALSE(game.reachablePoint(knob));
    const auto first = refTo(dialog.liquidQuestion());
    player.dragPointerTo(0);
    player.goBack();
    // The first question is still on its way out after going back, so this key press must not put
    // a second one beside it.
    pressWithKey(dialog.clip("content_mc.convertBtn_mc"));
    EXPECT_EQ(dialog.liquidQuestion(), first.get());

    player.convert();
    EXPECT_NE(&player.question(), first.get());
    // The selected pH is static and was dragged to 0 in the first question, so a new question has
    // to set it back to 7.
    EXPECT_EQ(PHSliderCtrl::SELECTED_PH, 7);

    player.cancel();
    player.awaitClosed();
    EXPECT_THAT(results, ElementsAre("cancel"));
    EXPECT_THAT(game.tasks, IsEmpty());
}

TEST_F(PhaseCtrlTest, PeekingFadesTheDialogAndItsQuestion) {
    askForLiquid();
    const auto& question = player.question();
    game.hover(dialog.clip("collapseHit_mc"));
    host.runFor(400);
    EXPECT_LT(dialog.clip("content_mc").alpha(), 0.1);
    EXPECT_LT(question.clip("content_mc").alpha(), 0.1);

    // Moves off the peek area; both the dialog and the question have to return to full opacity,
    // not just near it.
    host.movePointer({470, 60});
    host.runFor(400);
    EXPECT_EQ(dialog.clip("content_mc").alpha(), 1);
    EXPECT_EQ(question.clip("content_mc").alpha(), 1);
}

TEST_F(PhaseCtrlTest, TheInfoPanelSpeaksUntilItHasClosed) {
    player.openHelp();
    EXPECT_EQ(timesPlayed("audio/vo/panelInfo_phase"), 1);
    EXPECT_FALSE(game.reachablePoint(dialog.infoPanel().clip("footer_mc.replayBtn_mc")));
    EXPECT_FALSE(game.reachablePoint(dialog.clip("collapseHit_mc")));

    game.click(dialog.infoPanel().clip("footer_mc.backBtn_mc"));
    // The click only starts the closing, and the voice goes on until the panel has gone, within
    // the next 500 ms.
    EXPECT_TRUE(voice().isPlaying());
    host.runFor(500);
    EXPECT_FALSE(voice().isPlaying());
    EXPECT_TRUE(game.reachablePoint(dialog.clip("collapseHit_mc")));
}

TEST_F(PhaseCtrlTest, CancellingTakesAlongAnInfoPanelThatIsStillOpening) {
    // Cancel follows without waiting for the help panel, so the dialog has to clear away a panel
    // that is only half open.
    player.click("content_mc.helpBtn_mc");
    player.cancel();
    player.awaitClosed();
    expectRoomIsFree();
}

TEST_F(PhaseCtrlTest, ARebuildDismissesItWithoutAResult) {
    player.openHelp();
    room.resetBecauseHurt(GameData::FIRE_HURT);
    player.awaitClosed();
    game.waitUntil("the retry", [&] { return room.hurt().empty() && room.isAtRest(); });
    // A rebuild is not an answer, so not even the "cancel" of the cancel button is reported.
    EXPECT_THAT(results, IsEmpty());
    expectRoomIsFree();
}

TEST_F(PhaseCtrlTest, TheTooltipFollowsThePointer) {
    auto& graph = dialog.scGraph();
    // The tooltip is the last child of the graph and so is drawn above the rest of it.
    const auto tooltip = as<platform::MovieClip>(graph.children().back());
    graph.doTooltipCode("gas");
    host.movePointer({400, 300});
    host.runFor(400);
    EXPECT_EQ(tooltip->clip("content_mc").currentLabel(), "gas");
    // Compares the tooltip's own origin, converted to the stage, with the pointer's position.
    EXPECT_LT(Point::distance(tooltip->localToGlobal({}), {400, 300}), 0.01);
}

} // namespace
} // namespace tests
