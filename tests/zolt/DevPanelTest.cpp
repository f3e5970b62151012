/*
 * Exercises the developer panel: its console, the platform information, the profiler and the
 * commands typed into them. Most tests share a fixture that opens a three-tile room in the
 * developer edition, so that a key which slips past the console shows as a moved avatar. Commands
 * go in through a console player, and their effect is read from the console's log, the text
 * fields, the board or a saved file. The console must be open before a command is typed.
 */
#include "brax/ui/controls/DevPanel.hpp"

#include "brax/diagnostics/Logger.hpp"
#include "brax/ui/controls/Button.hpp"
#include "brax/ui/controls/PlatformInfoCtrl.hpp"
#include "brax/ui/screen/ScreenManager.hpp"
#include "driver/ConsolePlayer.hpp"
#include "driver/EditorPlayer.hpp"
#include "driver/MinigamePlayer.hpp"
#include "driver/RoomPlayer.hpp"
#include "platform/console/Console.hpp"
#include "platform/console/ConsoleView.hpp"
#include "platform/console/Profiler.hpp"
#include "platform/data/Xml.hpp"
#include "platform/io/Files.hpp"
#include "platform/text/TextField.hpp"
#include "support/Paths.hpp"
#include "zolt/GameTest.hpp"
#include "zolt/RoomPicture.hpp"
#include "zolt/Zirez.hpp"
#include "zolt/model/GameData.hpp"
#include "zolt/ui/controls/HudCtrl.hpp"
#include "zolt/ui/screens/GameplayScreen.hpp"
#include "zolt/ui/screens/LevelSelectScreen.hpp"

namespace zolt {
namespace {

using brax::KeyCodes;
using brax::Logger;
using platform::TextField;
using namespace testing;

// Three floor tiles in a row with the avatar on the middle one, which leaves it one step to either
// side.
constexpr const char* CORRIDOR =
    "TileFloor_0_0_0_floor_0_0;TileFloor_1_0_0_floor_70_0;TileFloor_2_0_0_floor_140_0;"
    "CharacterProtag_1_0_4_avatar_70_0";

// Looks at direct children only and returns the first of the type, or null, so it also serves to
// ask whether an overlay is there.
template <class T>
Ref<T> childOf(const platform::Sprite& parent) {
    for (const auto& child : parent.children())
        if (auto found = as<T>(child)) return found;
    return nullptr;
}

class DevPanelTest : public tests::GameTest {
protected:
    // The edition must be set in the base's constructor: the members below dereference the panel
    // and its console view, which exist only for developers.
    DevPanelTest() : GameTest({.edition = {.developer = true}}) { room.awaitRest(); }

    /// What the console logs meanwhile, as "type text".
    std::vector<std::string> linesOf(const std::function<void()>& action) {
        // Remembers the length of the log and returns what was added after it. The action must not
        // shorten the log, or the span would start beyond its end.
        const std::size_t before = console.log().size();
        action();
        std::vector<std::string> lines;
        for (const auto& message : std::span(console.log()).subspan(before))
            lines.push_back(fmt::format("{} {}", message.typeName(), message.text));
        return lines;
    }

    std::string saveBy(std::string_view command) {
        // The answer is laid out before the command runs, as the command opens the dialog. Each
        // call reuses the same file, so read the result before saving again.
        host.answerFileDialog(folder.path() / "saved");
        keys.run(command);
        return platform::readFile(folder.path() / "saved");
    }

    tests::TempFolder folder;
    // Members are initialised in this order, so the level is open before the panel and the console
    // view are looked up.
    tools::RoomPlayer room{game, game.openLevelText(CORRIDOR)};
    tools::ConsolePlayer keys{game};
    brax::DevPanel& panel = *game.zirez().devPanel();
    platform::Console& console = platform::Console::current();
    platform::ConsoleView& view = *console.view();
    TextField& input = view.child<TextField>("input_txt");
    TextField& log = view.child<TextField>("log_txt");
};

TEST(DevPanel, IsOnlyInTheDeveloperEdition) {
    tests::TestGame game;
    game.awaitTitle();
    tools::ConsolePlayer(game).toggleConsole();
    EXPECT_EQ(game.zirez().devPanel(), nullptr);
    EXPECT_EQ(platform::Console::current().view(), nullptr);
}

TEST_F(DevPanelTest, CtrlKeysToggleTheOverlays) {
    // The bare letter does nothing; with Ctrl held it opens the console.
    host.tapKey(KeyCodes::C);
    EXPECT_FALSE(view.visible());
    host.tapKey(KeyCodes::C, {.ctrlKey = true});
    EXPECT_TRUE(view.visible());

    // The platform information shows from the start, so the first toggle takes it away.
    std::vector<std::string> lines;
    for (const auto& child : childOf<brax::PlatformInfoCtrl>(panel)->children())
        if (const auto field = as<TextField>(child)) lines.push_back(field->text());
    EXPECT_THAT(lines, ElementsAre("Operating System: Linux", "Runtime: 1.0.0", "Environment: StandAlone",
                                   MatchesRegex("Build: #[0-9]+")));
    keys.togglePlatformInfo();
    EXPECT_FALSE(childOf<brax::PlatformInfoCtrl>(panel));

    keys.toggleConsole();
    EXPECT_FALSE(view.visible());
    // Nothing has the focus until the next frame, so this key comes to the stage itself.
    keys.toggleProfiler();
    host.runFor(1000);
    // The profiler hangs on the stage itself, not in the panel.
    EXPECT_EQ(childOf<platform::Profiler>(game.stage())->child<TextField>("rate_txt").text(), "60 fps");
    keys.toggleProfiler();
    EXPECT_FALSE(childOf<platform::Profiler>(game.stage()));
}

TEST(DevPanel, ItsPlatformInformationStaysInTheWindowAndOffTheHelpLine) {
    tests::TestGame game(
        {.host = {.info = {.os = "Linux 6.8.0-49-generic"}}, .edition = {.developer = true}});
    tools::RoomPlayer room(game, game.openLevel("21ID"));
    const platform::Rectangle info =
        childOf<brax::PlatformInfoCtrl>(*game.zirez().devPanel())->getBounds(nullptr);
    const platform::Rectangle window{0, 0, platform::Stage::AUTHORED_WIDTH, platform::Stage::AUTHORED_HEIGHT};
    // The intersection equals the rectangle only if all of it lies in the window; a part that
    // stuck out would be cut off and the two would differ.
    EXPECT_EQ(info.intersection(window), info);
    EXPECT_FALSE(info.intersects(room.screen().content().clip("infoLayer_mc").getBounds(nullptr)));
}

/// What a player presses or reads on the screen: the buttons and the lines of text that show, each with its
/// bounds.
std::vector<std::pair<std::string, platform::Rectangle>> readablesOn(const platform::DisplayObject& object,
                                                                     const platform::DisplayObject& panel,
                                                                     double alpha = 1) {
    std::vector<std::pair<std::string, platform::Rectangle>> found;
    // Opacity multiplies down the tree: a child at 0.2 in a parent at 0.2 has 0.04, which is below
    // the limit and counts as hidden with all it contains. The panel is left out so that the
    // information is not held against its own lines.
    alpha *= object.alpha();
    if (&object == &panel || !object.visible() || alpha < 0.05) return found;
    if (const auto* field = dynamic_cast<const TextField*>(&object); field && !field->text().empty())
        found.emplace_back("\"" + field->text() + "\"", field->getBounds(nullptr));
    // The walk goes on into a button's children, so its label is listed as well as the button.
    if (dynamic_cast<const brax::Button*>(&object))
        found.emplace_back(object.name(), object.getBounds(nullptr));
    if (const auto* sprite = object.asSprite())
        for (const auto& child : sprite->children())
            std::ranges::move(readablesOn(*child, panel, alpha), std::back_inserter(found));
    return found;
}

TEST(DevPanel, ItsPlatformInformationCoversNoButtonAndNoLineOnAnyScreen) {
    tests::TestGame game(
        {.host = {.info = {.os = "Linux 6.8.0-49-generic"}}, .edition = {.developer = true}});
    // Lets the screen run on before measuring, so that what fades or slides in has its time, and
    // looks the overlay up afresh for each screen.
    const auto expectClear = [&](const char* screen) {
        SCOPED_TRACE(screen);
        game.host().runFor(3000);
        const brax::DevPanel& panel = *game.zirez().devPanel();
        // The editor takes it away while it is open.
        const auto shown = childOf<brax::PlatformInfoCtrl>(panel);
        if (!shown) return;
        const platform::Rectangle info = shown->getBounds(nullptr);
        const platform::Rectangle window{0, 0, platform::Stage::AUTHORED_WIDTH,
                                         platform::Stage::AUTHORED_HEIGHT};
        EXPECT_EQ(info.intersection(window), info);
        for (const auto& [what, bounds] : readablesOn(game.stage(), panel))
            EXPECT_FALSE(info.intersects(bounds)) << what;
    };
    game.awaitTitle();
    expectClear("title");
    game.startNewGame();
    expectClear("story");
    game.skipCutscene();
    tools::RoomPlayer lesson(game, game.awaitScreen<GameplayScreen>());
    expectClear("guide");
    lesson.skipGuide();
    expectClear("room");

    game.click(lesson.screen().hudLayer().menuBtn());
    game.click(lesson.screen().lvlSelectBtn());
    game.awaitScreen<LevelSelectScreen>();
    expectClear("level select");

    tools::RoomPlayer room(game, game.openLevelText(tests::levelFrom("A D1")));
    room.awaitRest();
    // The dispenser is the second cell of the level text, column 1 of row 0. Unless it opens there
    // is no minigame to look at, so a failure ends the test.
    ASSERT_TRUE(room.clickDispenser(1, 0));
    room.chooseCube("cubeFlam");
    expectClear("minigame's guide");
    tools::MinigamePlayer(game).skipGuide();
    expectClear("minigame");

    game.openLevel("2ID");
    tools::EditorPlayer(game).open();
    expectClear("editor");
}

TEST_F(DevPanelTest, IsInertOffTheStageAndComesBackWithNewOverlays) {
    // Fetched first, because the panel has no parent once it is removed.
    platform::Sprite& holder = *panel.parent();
    const auto firstInfo = childOf<brax::PlatformInfoCtrl>(panel);
    panel.removeFromParent();
    keys.toggleConsole();
    EXPECT_EQ(panel.numChildren(), 0);
    EXPECT_FALSE(view.visible());

    // Changed while the panel is off the stage; the setting must be respected when it returns.
    panel.setShowPlatformInfo(false);
    holder.addChild(refTo(&panel));
    EXPECT_FALSE(childOf<brax::PlatformInfoCtrl>(panel));
    keys.togglePlatformInfo();
    // The first overlay is still referenced here, so its address cannot be used again and the
    // inequality proves that a new one was made.
    EXPECT_THAT(childOf<brax::PlatformInfoCtrl>(panel), AllOf(NotNull(), Ne(firstInfo)));
}

TEST_F(DevPanelTest, TypingReachesTheConsoleAndNotTheRoom) {
    keys.toggleConsole();
    keys.type("a dd");
    // Left and Ctrl+A would move the avatar or mark text; neither may reach the room or alter what
    // was typed.
    host.tapKey(KeyCodes::LEFT);
    host.tapKey(KeyCodes::A, {.ctrlKey = true});
    room.awaitRest();
    EXPECT_EQ(input.text(), "a dd");
    EXPECT_EQ(room.board(), "avatar 1,0");
    EXPECT_FALSE(GameData::COUPLE_MODE_ON);

    // A click outside gives the keys back to the room, and one on the log takes them again.
    host.click(room.centreOf(1, 0));
    room.perform("left");
    EXPECT_EQ(room.board(), "avatar 0,0");
    game.click(log);
    // The log has the focus, so the avatar stays at 0,0. The same action moves it once the console
    // is closed.
    room.perform("right");
    EXPECT_EQ(room.board(), "avatar 0,0");

    keys.toggleConsole();
    room.perform("right");
    EXPECT_EQ(room.board(), "avatar 1,0");
}

TEST_F(DevPanelTest, AKeyReleasedInTheConsoleEndsTheRun) {
    // Starting from the left end leaves two free tiles on the right. If the release were lost in
    // the console, the avatar would run on to 2,0 instead of stopping at 1,0.
    room.perform("left");
    host.pressKey(KeyCodes::RIGHT);
    panel.showConsole();
    host.releaseKey(KeyCodes::RIGHT);
    host.runFor(2000);
    EXPECT_EQ(room.board(), "avatar 1,0");
}

TEST_F(DevPanelTest, TabletMoveDirDrivesTheNewestAvatar) {
    keys.toggleConsole();
    // The argument is accepted in quotes here and bare below.
    keys.run("tabletMoveDir 'left'");
    room.awaitRest();
    EXPECT_EQ(room.board(), "avatar 0,0");

    // The first room's avatar is now a thing of the past, and the command has to find the new one:
    // from 1,0 it goes to 2,0.
    tools::RoomPlayer next(game, game.openLevelText(CORRIDOR));
    next.awaitRest();
    keys.run("tabletMoveDir right");
    next.awaitRest();
    EXPECT_EQ(next.board(), "avatar 2,0");
}

TEST_F(DevPanelTest, CompletesRecallsAndScrolls) {
    keys.toggleConsole();
    keys.type("getl");
    host.tapKey(KeyCodes::TAB);
    // Nothing more is typed; this only submits the completed command.
    keys.run("");
    EXPECT_THAT(log.text(), EndsWith("Current logging level is '-1'"));

    keys.run("clear");
    EXPECT_EQ(log.text(), "");
    // The first press recalls "clear", the second the command before it, in its completed form.
    // Clearing the log therefore leaves the history alone.
    host.tapKey(KeyCodes::UP);
    host.tapKey(KeyCodes::UP);
    EXPECT_EQ(input.text(), "getLoggingLevel");

    const auto flood = [this] {
        for (int line = 0; line < 40; ++line) Logger::info("line");
        host.runFrames(1);
    };
    flood();
    EXPECT_EQ(log.scrollV(), log.maxScrollV());
    // A log at its end follows new lines, but one that has been scrolled up must stay where the
    // reader is.
    host.tapKey(KeyCodes::PAGE_UP);
    const int beingRead = log.scrollV();
    flood();
    EXPECT_EQ(log.scrollV(), beingRead);
}

TEST_F(DevPanelTest, TheLoggingLevelFiltersLines) {
    const auto logAll = [] {
        for (int level = 0; level <= 4; ++level) Logger::log("line", level);
    };
    // By default nothing is filtered, so levels 0 to 4 give five lines. After setLoggingLevel 2
    // just levels 2, 3 and 4 pass.
    EXPECT_THAT(linesOf(logAll),
                ElementsAre("debug line", "info line", "warning line", "error line", "fatal line"));
    keys.toggleConsole();
    keys.run("setLoggingLevel 2");
    EXPECT_THAT(linesOf(logAll), ElementsAre("warning line", "error line", "fatal line"));

    // Each panel filters by its own level and writes to the same console: three lines from the
    // first and five from the new one. Once disposed, the second must no longer listen.
    const auto second = make<brax::DevPanel>();
    EXPECT_THAT(linesOf(logAll), SizeIs(3 + 5));
    second->dispose();
    EXPECT_THAT(linesOf(logAll), SizeIs(3));
}

TEST_F(DevPanelTest, SavesTheLogAndAScreenshot) {
    keys.toggleConsole();
    // The sequence ]]> closes a CDATA section in XML, so this line tests that the XML export still
    // parses.
    Logger::warn("a ]]> b");
    const std::string time = "[0-9]{2}:[0-9]{2}:[0-9]{2}";
    // Two neighbouring days are accepted, since the local time zone decides on which side of
    // midnight the moment falls. The command itself is already in the log when it is saved.
    EXPECT_THAT(saveBy("saveLog"),
                MatchesRegex("(Wed Dec 31|Thu Jan 1) " + time + " GMT[-+][0-9]{4} 202[56]\r\n(.*\r\n)?" +
                             time + "\t\\[WARNING\\]\ta \\]\\]> b\r\n" + time + "\t\\[USER\\]\tsaveLog\r\n"));
    EXPECT_THAT(host.fileDialogs().back().defaultName, MatchesRegex("ConsoleLog_[0-9]{13}\\.txt"));

    const auto xml = platform::Xml::parse(saveBy("saveLog XML"));
    EXPECT_EQ(xml.elements().size(), console.log().size());
    EXPECT_THAT(xml.attribute("date").text(), Not(ContainsRegex("[ :]")));
    EXPECT_THAT(host.fileDialogs().back().defaultName, EndsWith(".xml"));

    keys.run("saveLog pdf");
    // An unknown format opens no dialog, so the count stays at the two earlier saves.
    EXPECT_THAT(host.fileDialogs(), SizeIs(2));

    EXPECT_THAT(saveBy("screenshot"), StartsWith("\x89PNG"));
    EXPECT_TRUE(view.visible());
}

TEST_F(DevPanelTest, MonitorsMouseAndKeyboardIndependently) {
    const auto click = [this] { host.click(room.centreOf(1, 0)); };
    keys.toggleConsole();
    keys.run("monitorInput");
    // Narrows the monitoring to the mouse. Being switched on twice must not double the lines,
    // hence exactly one for each phase.
    keys.run("monitorInput true false");
    EXPECT_THAT(linesOf(click),
                AllOf(Contains(StartsWith("debug [INPUT] mouseDown(capture) on [object Stage]>")).Times(1),
                      Contains(HasSubstr("mouseDown(bubble)")).Times(1)));
    EXPECT_THAT(linesOf([this] { host.tapKey(KeyCodes::X); }), IsEmpty());

    // The click on the room took the focus away; without this one the command would not be typed
    // into the console.
    game.click(input);
    keys.run("monitorInput false");
    EXPECT_THAT(linesOf(click), IsEmpty());
    // With no focus the key goes to the stage itself, which is why the phase reads as target. The
    // key is pressed but not released, so a single line is expected.
    game.stage().setFocus(nullptr);
    EXPECT_THAT(linesOf([this] { host.pressKey(KeyCodes::X); }),
                ElementsAre("debug [INPUT] keyDown(target) on [object Stage]>"));
}

TEST_F(DevPanelTest, ThePluginsCommandsAllAnswer) {
    keys.toggleConsole();
    // Every command must log at least one system line and no error.
    for (const char* command : {"help", "plugins", "fonts", "productInfo", "systemInfo", "stageInfo",
                                "displayTree 2", "frameRate 30"})
        EXPECT_THAT(linesOf([&] { keys.run(command); }),
                    AllOf(Contains(StartsWith("system")), Not(Contains(StartsWith("error")))))
            << command;
    // The last command of the list has taken effect, not merely answered.
    EXPECT_EQ(game.stage().frameRate(), 30);
    EXPECT_FALSE(log.lacksGlyphs());
}

} // namespace
} // namespace zolt
