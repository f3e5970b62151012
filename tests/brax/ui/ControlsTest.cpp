/*
 * Builds a small panel from art written as XML, puts it on a test stage and drives it with a
 * simulated pointer and hand-made update calls. The results are read from the frame labels, from
 * the links between controls and their parents, and from a log that the fixture's listeners write.
 * The cases cover adoption by the nearest control, enabling and disabling, removal and disposal,
 * and the looks and events of buttons.
 */
#include <gmock/gmock.h>

#include "brax/ArtClasses.hpp"
#include "brax/ui/controls/ToggleButton.hpp"
#include "platform/core/Parking.hpp"
#include "platform/core/ScopeExit.hpp"
#include "support/Art.hpp"
#include "support/TestRuntime.hpp"

namespace brax {
namespace {

using platform::MouseEvent;
using platform::Point;

// The button lies inside a plain clip, so its nearest control ancestor is two levels up. The
// repeat block gives the toggle two sets of four labels: n = 0 covers frames 1 to 4 for off, n = 1
// frames 5 to 8 for on.
constexpr auto ART = R"(
  <symbol name="Panel" class="GuiControl">
    <clip name="plain_mc">
      <clip name="btn_mc" class="Button" frames="4">
        <label name="up" frame="1" hold="true"/><label name="over" frame="2" hold="true"/>
        <label name="down" frame="3" hold="true"/><label name="disabled" frame="4" hold="true"/>
        <area width="50" height="50"/>
      </clip>
    </clip>
    <clip name="btog_mc" class="ToggleButton" x="100" frames="8">
      <repeat var="n" from="0" to="1">
        <label name="up#${n}" frame="${1 + 4 * n}"/><label name="over#${n}" frame="${2 + 4 * n}"/>
        <label name="down#${n}" frame="${3 + 4 * n}"/><label name="disabled#${n}" frame="${4 + 4 * n}"/>
      </repeat>
      <area width="50" height="50"/>
    </clip>
    <clip name="spinner_mc" class="GuiControl" frames="30"/>
  </symbol>)";

constexpr Point ON_BUTTON{25, 25}, ON_TOGGLE{125, 25}, OUTSIDE{400, 400};

Ref<GuiControl> makePanel() {
    registerArtClasses();
    return tests::makeArt<GuiControl>("Panel", ART);
}

struct ControlsTest : tests::RuntimeTest {
    ControlsTest() {
        stage.addChild(panel);
        button.addEventListener(MouseEvent::CLICK, this, [this] { log += "click "; });
        for (const auto type : {ToggleButton::TOGGLE, ToggleButton::TOGGLE_ON, ToggleButton::RESELECT_ON})
            toggle.addEventListener(type, this, [this, type] { log += std::string(type.name) + " "; });
    }

    // The panel must be declared before the two references below, which are looked up in it during
    // construction.
    Ref<GuiControl> panel = makePanel();
    Button& button = panel->child<Button>("plain_mc.btn_mc");
    ToggleButton& toggle = panel->child<ToggleButton>("btog_mc");
    std::string log;
};

TEST_F(ControlsTest, TheNearestControlAncestorAdoptsAndUpdates) {
    EXPECT_EQ(button.guiParent(), panel.get());

    // This reference keeps the spinner alive while it changes parents.
    const auto spinner = refTo(&panel->child<GuiControl>("spinner_mc"));
    TimeSpan dt(17);
    panel->stop();
    panel->update(dt);
    EXPECT_EQ(spinner->currentFrame(), 2);

    const auto box = make<platform::Sprite>();
    // The spinner is already in the box when the box joins the panel, so the panel finds no
    // control to adopt, and the second update leaves the spinner on frame 2.
    box->addChild(spinner);
    panel->addChild(box);
    panel->update(dt);
    EXPECT_EQ(spinner->guiParent(), nullptr) << "a control inside a plain clip is not adopted with it";
    EXPECT_EQ(spinner->currentFrame(), 2);
}

TEST_F(ControlsTest, DisablingReachesTheWholeTree) {
    toggle.setIsOn(true);
    panel->setEnabled(false);
    // Enabling one button under a disabled panel does not bring it back. The click therefore adds
    // nothing to the log, which holds just the events of setIsOn.
    button.setEnabled(true);
    host.click(ON_BUTTON);
    EXPECT_EQ(button.currentLabel(), "disabled");
    EXPECT_EQ(toggle.currentLabel(), "disabled#1");
    EXPECT_EQ(log, "toggle toggle_on ");

    const auto late = makePanel();
    // A control that joins a disabled tree takes on the disabled look at once.
    panel->addChild(late);
    EXPECT_EQ(late->clip("btog_mc").currentLabel(), "disabled#0");

    panel->setEnabled(true);
    EXPECT_EQ(button.currentLabel(), "up");
    EXPECT_EQ(toggle.currentLabel(), "up#1");
}

TEST_F(ControlsTest, AControlThatEndsWithItsPlainHolderLeavesTheTreeWhole) {
    const auto spinner = refTo(&panel->child<GuiControl>("spinner_mc"));
    // Nothing in this test holds the removed clip, so the fixture's button must not be used from
    // here on.
    panel->clip("plain_mc").removeFromParent();
    platform::releaseParked();

    panel->setEnabled(false);
    EXPECT_FALSE(spinner->enabled());

    panel->removeFromParent();
    panel.reset();
    platform::releaseParked();
    // The spinner outlives the panel through its own reference and must not keep a link to the
    // ended parent.
    EXPECT_EQ(spinner->guiParent(), nullptr);
}

TEST_F(ControlsTest, ADisposedControlReachesItsChildrenNoMore) {
    TimeSpan dt(17);
    panel->dispose();
    panel->update(dt);
    panel->setEnabled(false);
    EXPECT_EQ(panel->clip("spinner_mc").currentFrame(), 1);
    EXPECT_TRUE(button.enabled());
    // Disposal stops the calls going down the tree but leaves the upward link in place.
    EXPECT_EQ(button.guiParent(), panel.get());
}

TEST_F(ControlsTest, AButtonFollowsThePointerAndClicksOnlyWhenReleasedInside) {
    std::string looks;
    const auto note = [&] { looks += std::string(button.currentLabel()) + " "; };
    // The first round drags out and back in before the release and gives over, down, up, down,
    // over. The second releases outside and stays up after leaving, so one click is logged for two
    // presses.
    for (const Point releaseAt : {ON_BUTTON, OUTSIDE}) {
        host.movePointer(ON_BUTTON), note();
        host.pressPointer(), note();
        host.movePointer(OUTSIDE), note();
        host.movePointer(releaseAt), note();
        host.releasePointer(), note();
    }
    EXPECT_EQ(looks, "over down up down over over down up up up ");
    EXPECT_EQ(log, "click ");
}

TEST_F(ControlsTest, AToggleFlipsAsItsOptionsAllow) {
    host.click(ON_TOGGLE);
    EXPECT_EQ(toggle.currentLabel(), "over#1");
    host.click(ON_TOGGLE);
    // Taking the log empties it for the next step. Turning off logs a bare "toggle", as no
    // listener is set for a separate off event.
    EXPECT_EQ(std::exchange(log, ""), "toggle toggle_on toggle ");

    toggle.autoToggleOff = false;
    host.click(ON_TOGGLE);
    // With switching off barred, a click on a toggle that is on reports a reselection and leaves
    // it on.
    host.click(ON_TOGGLE);
    EXPECT_EQ(std::exchange(log, ""), "toggle toggle_on reselect_on ");

    toggle.setAutoToggle(false);
    host.click(ON_TOGGLE);
    // The toggle is already on, so setting it again raises no event.
    toggle.setIsOn(true);
    EXPECT_EQ(log, "");
}

TEST_F(ControlsTest, InTouchModeAButtonHasNoHoverLook) {
    const auto touchPanel = [this] {
        GuiControl::setUseTouchMode(true);
        // Touch mode is shared by all controls, so it is restored even if building the panel
        // throws. The panel keeps the mode it was built in.
        const platform::ScopeExit restore([] { GuiControl::setUseTouchMode(false); });
        return makePanel();
    }();
    stage.addChild(touchPanel);
    host.click(ON_BUTTON);
    EXPECT_EQ(touchPanel->clip("plain_mc.btn_mc").currentLabel(), "up");
}

} // namespace
} // namespace brax
