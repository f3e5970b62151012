#include "platform/input/InputRouter.hpp"

#include <gmock/gmock.h>

#include "platform/core/Error.hpp"
#include "platform/input/FocusEvent.hpp"
#include "platform/input/Keyboard.hpp"
#include "platform/text/TextField.hpp"
#include "support/Art.hpp"
#include "support/TestRuntime.hpp"

using namespace platform;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr std::string_view FORM = R"(<symbol name="Form">
    <clip name="panel"><area width="400" height="100"/>
      <clip name="ok" mouse="self"><clip name="face"><area width="50" height="50"/></clip></clip>
      <clip name="cancel" x="100"><area width="50" height="50"/></clip>
    </clip>
    <text name="password" input="true" tabIndex="1" y="200" width="100" height="30"/>
    <text name="user" input="true" tabIndex="0" y="300" width="100" height="30">old</text>
  </symbol>)";

constexpr Point ON_OK{10, 10};
constexpr Point ON_CANCEL{110, 10};
constexpr Point ON_PANEL{300, 10};
constexpr Point ON_NOTHING{900, 600};

std::string nameOf(const EventDispatcher* object) {
    return object ? static_cast<const DisplayObject*>(object)->name() : "none";
}

class InputRouterTest : public tests::RuntimeTest {
protected:
    InputRouterTest() {
        stage.setName("stage");
        stage.addChild(form);
        form->setName("form");
        for (MovieClip* button : {&ok, &cancel}) button->buttonMode = button->tabEnabled = true;
    }

    /// Logs the events of these types, wherever they happen, on their way down.
    template <class... Types>
    void watch(Types... types) {
        const auto note = [this](Event& event) {
            log.push_back(std::string(event.type()) + " " + nameOf(event.target()));
        };
        for (const Listen when : {Listen::CAPTURE, Listen::NORMAL})
            (stage.addEventListener(
                 types, this,
                 [=, this](Event& event) {
                     if (when == Listen::CAPTURE || event.target() == &stage) note(event);
                 },
                 when),
             ...);
    }

    std::vector<std::string> taken() { return std::exchange(log, {}); }

    std::string tab(Modifiers modifiers = {}) {
        host.tapKey(Keyboard::TAB, modifiers);
        return nameOf(stage.focus());
    }

    Ref<MovieClip> form = tests::makeArt("Form", FORM);
    MovieClip& panel = form->clip("panel");
    MovieClip& ok = form->clip("panel.ok");
    MovieClip& cancel = form->clip("panel.cancel");
    std::vector<std::string> log;
};

TEST_F(InputRouterTest, ThePointerGoesToTheTopmostShapeThatTakesIt) {
    const std::pair<std::string, std::string> cases[] = {
        {R"(<clip name="top">AREA</clip>)", "top"},
        {R"(<clip name="top" alpha="0">AREA</clip>)", "top"},
        {R"(<clip name="top" visible="false">AREA</clip>)", "ok"},
        {R"(<clip name="top" scale="0">AREA</clip>)", "ok"},
        {R"(<clip name="top" mouse="off"><clip>AREA</clip></clip>)", "ok"},
        {R"(<clip name="top" mouse="self"><clip>AREA</clip></clip>)", "top"},
        {R"(<clip name="top" mouse="children"><clip name="inner">AREA</clip>AREA</clip>)", "inner"},
        {R"(<clip name="top" mask="m">AREA</clip><area name="m" x="15" width="9" height="20"/>)", "ok"},
        {R"(<clip name="top" mask="m" x="15">AREA</clip><area name="m" width="20" height="20"/>)", "ok"},
        {R"(<text width="20" height="20">label</text>)", "ok"},
        {R"(<drawing box="0 0 20 20"><circle r="18"/></drawing>)", "cover"},
        {R"(<drawing box="0 0 20 20"><circle r="8"/></drawing>)", "ok"},
        {R"(<drawing box="0 0 20 20" hit="box"><circle r="8"/></drawing>)", "cover"},
        {R"(<drawing box="0 0 20 20" hit="none"><circle r="18"/></drawing>)", "ok"},
    };
    for (auto [art, expected] : cases) {
        for (std::size_t at; (at = art.find("AREA")) != art.npos;)
            art.replace(at, 4, R"(<area width="20" height="20"/>)");
        const auto cover = tests::makeArt("A", R"(<symbol name="A">)" + art + "</symbol>");
        cover->setName("cover");
        stage.addChild(cover);
        EXPECT_EQ(runtime.input().targetAt(ON_OK).name(), expected) << art;
        cover->removeFromParent();
    }
}

TEST_F(InputRouterTest, RollsOverOnlyWhatThePointerEntersAndLeaves) {
    watch(MouseEvent::ROLL_OVER, MouseEvent::ROLL_OUT, MouseEvent::MOUSE_OVER, MouseEvent::MOUSE_OUT,
          Event::MOUSE_LEAVE);
    host.resize(1880, 1400);
    host.movePointer(ON_OK);
    EXPECT_THAT(taken(), ElementsAre("rollOver form", "rollOver panel", "rollOver ok", "mouseOver ok"));
    EXPECT_EQ(runtime.input().cursor(), Cursor::HAND);
    host.movePointer(ON_PANEL);
    EXPECT_THAT(taken(), ElementsAre("mouseOut ok", "rollOut ok", "mouseOver panel"));
    EXPECT_EQ(runtime.input().cursor(), Cursor::ARROW);
    host.removePointer();
    EXPECT_THAT(taken(), ElementsAre("mouseOut panel", "rollOut panel", "rollOut form", "mouseLeave stage"));
}

TEST_F(InputRouterTest, FollowsTheTreeUnderARestingPointer) {
    host.movePointer(ON_OK);
    watch(MouseEvent::ROLL_OVER, MouseEvent::ROLL_OUT);
    cancel.setX(0);
    host.runFrames(2);
    EXPECT_THAT(taken(), ElementsAre("rollOut ok", "rollOver cancel"));

    const auto removed = refTo(&cancel);
    cancel.addEventListener(MouseEvent::ROLL_OUT, this, [&] { log.push_back("told off the stage"); });
    cancel.removeFromParent();
    host.runFrames(1);
    EXPECT_THAT(taken(), ElementsAre("told off the stage", "rollOver ok"));
}

TEST_F(InputRouterTest, AClickIsAPressAndAReleaseOnOneTarget) {
    watch(MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_UP, MouseEvent::CLICK);
    const auto drag = [&](std::initializer_list<Point> way) {
        host.movePointer(ON_OK);
        host.pressPointer();
        for (const Point point : way) host.movePointer(point);
        host.releasePointer();
        return taken();
    };
    EXPECT_THAT(drag({ON_NOTHING, ON_OK}), ElementsAre("mouseDown ok", "mouseUp ok", "click ok"));
    EXPECT_THAT(drag({ON_CANCEL}), ElementsAre("mouseDown ok", "mouseUp cancel"));
    EXPECT_THAT(drag({ON_NOTHING}), ElementsAre("mouseDown ok", "mouseUp stage"));
}

TEST_F(InputRouterTest, AHandlerMayDestroyAllThatIsUnderThePointer) {
    ok.addEventListener(MouseEvent::MOUSE_DOWN, &ok,
                        [&] { std::exchange(form, nullptr)->removeFromParent(); });
    const Weak<MovieClip> button = refTo(&ok);
    watch(MouseEvent::CLICK, KeyboardEvent::KEY_DOWN);
    host.click(ON_OK);
    host.runFrames(1);
    host.tapKey(Keyboard::SPACE);
    EXPECT_TRUE(button.expired());
    EXPECT_THAT(log, ElementsAre("keyDown stage"));
    EXPECT_EQ(runtime.input().cursor(), Cursor::ARROW);
}

TEST_F(InputRouterTest, AHandlersErrorCostsNoOtherEvent) {
    host.movePointer(ON_OK);
    ok.addEventListener(MouseEvent::ROLL_OUT, this, [] { throw Error("out"); });
    cancel.addEventListener(FocusEvent::FOCUS_IN, this, [] { throw Error("focus"); });
    cancel.addEventListener(MouseEvent::MOUSE_UP, this, [] { throw Error("up"); });
    watch(MouseEvent::ROLL_OVER, MouseEvent::MOUSE_DOWN, MouseEvent::CLICK);
    EXPECT_THAT(uncaughtErrorsOf([&] { host.click(ON_CANCEL); }), ElementsAre("out", "focus", "up"));
    EXPECT_THAT(log, ElementsAre("rollOver cancel", "mouseDown cancel", "click cancel"));
}

TEST_F(InputRouterTest, LosingTheWindowReleasesKeysAndButtonWithoutAClick) {
    host.movePointer(ON_OK);
    host.pressPointer();
    for (const int key : {Keyboard::SPACE, Keyboard::SPACE, Keyboard::ENTER}) host.pressKey(key);
    host.releaseKey(Keyboard::ENTER);
    watch(KeyboardEvent::KEY_UP, MouseEvent::MOUSE_UP, MouseEvent::CLICK);
    host.setFocused(false);
    EXPECT_THAT(log, ElementsAre("keyUp ok", "mouseUp ok"));
}

TEST_F(InputRouterTest, TabVisitsWhatCanBeUsedInOrder) {
    EXPECT_THAT((std::vector{tab(), tab(), tab(), tab(), tab(), tab({.shiftKey = true})}),
                ElementsAre("user", "password", "ok", "cancel", "user", "cancel"));
    EXPECT_EQ(stage.framedObject(), &cancel);

    ok.setEnabled(false);
    form->child<TextField>("user").setVisible(false);
    EXPECT_THAT((std::vector{tab(), tab()}), ElementsAre("password", "cancel"));

    cancel.addEventListener(FocusEvent::KEY_FOCUS_CHANGE, this,
                            [](FocusEvent& event) { event.preventDefault(); });
    EXPECT_EQ(tab(), "cancel");
}

TEST_F(InputRouterTest, KeysClickOnlyAButtonThatTabReachedAndNothingCovers) {
    host.click(ON_OK);
    watch(MouseEvent::CLICK);
    host.tapKey(Keyboard::SPACE);
    EXPECT_THAT(log, IsEmpty());

    tab();
    host.pressKey(Keyboard::SPACE);
    host.tapKey(Keyboard::SPACE);
    host.tapKey(Keyboard::ENTER);
    EXPECT_THAT(taken(), ElementsAre("click cancel", "click cancel"));

    stage.addChild(tests::makeArt("A", R"(<symbol name="A"><area width="940" height="640"/></symbol>)"));
    host.tapKey(Keyboard::ENTER);
    EXPECT_THAT(log, IsEmpty());
}

TEST_F(InputRouterTest, TypingGoesToTheFieldThatWasClickedOrTabbedTo) {
    auto& user = form->child<TextField>("user");
    auto& password = form->child<TextField>("password");
    host.click(password);
    EXPECT_EQ(runtime.input().cursor(), Cursor::TEXT);
    host.type("pé");
    host.tapKey(Keyboard::BACKSPACE);
    tab({.shiftKey = true});
    host.type("new");
    host.click(ON_NOTHING);
    host.type("lost");
    EXPECT_EQ(password.text(), "p");
    EXPECT_EQ(user.text(), "new");

    stage.setFocus(form.get());
    host.click(ON_PANEL);
    EXPECT_EQ(stage.focus(), form.get());
}

} // namespace
