#include "driver/SignInPlayer.hpp"
#include "platform/input/Keyboard.hpp"
#include "platform/io/StorageRecord.hpp"
#include "platform/text/TextField.hpp"
#include "support/GameCopy.hpp"
#include "support/LogRecorder.hpp"
#include "support/PlatformStandIn.hpp"
#include "ws/Dezi.hpp"
#include "ws/QTRVSaveConnector.hpp"
#include "ws/QTRVStatus.hpp"
#include "ws/QTRVStatusConnector.hpp"
#include "ws/ui/controls/DeziLoginCtrl.hpp"
#include "zolt/GameTest.hpp"
#include "zolt/Main.hpp"
#include "zolt/Zirez.hpp"

namespace zolt {
namespace {

namespace fs = std::filesystem;
using platform::Keyboard;
using platform::TextField;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using tests::PlatformStandIn;
using Mishap = tests::LoopbackServer::Mishap;

/// The game, configured for the stand-in.
struct OnlineTest : testing::Test {
    // The order of these three counts: the folder is set up from the service's configuration, and
    // the game, declared last, is destroyed before the service that it calls.
    PlatformStandIn service;
    tests::GameCopy folder{service.configuration()};
    std::optional<tests::TestGame> game;

    /// Each start is on another computer, with storage of its own.
    void start(bool standAlone = false, const char* os = "Linux") {
        // The old game is destroyed before the new one is built, so references taken from it end
        // here.
        game.emplace(tests::TestGame::Options{.host = {.programFolder = folder.path(), .info = {.os = os}},
                                              .edition = {.standAlone = standAlone}});
    }

    /// A save text of progress up to that level, counted from 0.
    static std::string progressAt(int level, double time = 5) {
        // Level 1 therefore means that the first two levels are complete.
        platform::ByteArray bytes;
        bytes.writeObject(Value::object({{"maxCompletedZeroBasedIndLevel", level}}));
        return ws::SaveText{bytes, time}.toString();
    }
    static int levelIn(platform::ByteArray bytes) {
        bytes.setPosition(0);
        return bytes.readObject().get("maxCompletedZeroBasedIndLevel").toInt();
    }
    // Anything but exactly one record gives -100, which equals no level that the tests expect, so
    // a missing or doubled save fails them.
    int levelOnThePlatform() const {
        const auto texts = service.savesOf(42);
        return texts.size() == 1 ? levelIn(ws::SaveText::parse(texts[0]).bytes) : -100;
    }
    // The slot's name ends in the game's id, 167, and the user's, 42. Call this only after a save,
    // since the bytes are dereferenced unchecked.
    static int levelInTheSlot() {
        return levelIn(platform::ByteArray(*platform::StorageRecord("com.ostrel.kws.167.42").bytes("bytes")));
    }

    tools::SignInPlayer user() { return tools::SignInPlayer(*game); }
    std::string status() { return user().dezi()->statusConnector()->status(); }
    void logIn(const char* name, const char* password = PlatformStandIn::PASSWORD) {
        user().logIn(name, password);
    }

    /// From the title, and until the platform has answered.
    void winTheFirstLevel() {
        // Counted first because the service may hold tasks of an earlier run, which would end the
        // wait at once. The task's arrival is not enough either: the game must also have stopped
        // polling, or its replies could still be on their way.
        const std::size_t reported = service.tasks().size();
        game->startNewGame();
        game->playTheFirstLevelFromTheIntro();
        game->waitUntil("the replies", [&] {
            return service.tasks().size() > reported && !platform::Runtime::current().isPolling();
        });
    }
};

// Three computers share one service. The second has only the platform to learn the win from, and
// the third recognises user 42 without a login, then changes to ben, who is 43.
TEST_F(OnlineTest, APlayerIsRefusedSignsInWinsAndFindsTheProgressOnAnotherComputer) {
    tests::LogRecorder log;
    start();
    logIn("ada", "s3cret but wrong");
    user().awaitButton();
    EXPECT_EQ(user().form("incorrect_mc").currentLabel(), "on");
    logIn("ada");
    winTheFirstLevel();
    EXPECT_THAT(service.tasks(), ElementsAre("42 tq_completed_level_1"));
    EXPECT_EQ(service.savesOf(42).size(), 1u);

    start();
    logIn("ada");
    game->openLevelSelect();
    EXPECT_TRUE(game->zirez().completedLevels.getAt(0));
    EXPECT_FALSE(game->zirez().completedLevels.getAt(1));

    service.recognise(42);
    start();
    EXPECT_EQ(user().popup().child<TextField>("user_txt").text(), "ada");
    game->click(user().popup().clip("logout_mc"));
    user().awaitButton();
    logIn("ben");
    game->awaitTitle();
    EXPECT_EQ(user().dezi()->statusConnector()->userId(), 43);

    // The name must be found first: a check on each line would also pass on an empty log.
    EXPECT_THAT(log.lines, testing::Contains(HasSubstr(R"("email":"ada")")));
    EXPECT_THAT(log.lines, testing::Each(testing::Not(testing::AnyOf(
                               HasSubstr("s3cret"), HasSubstr(PlatformStandIn::TOKEN_PREFIX)))));
}

TEST_F(OnlineTest, AKnownEducatorIsGreetedByAddressAndGetsInThoughTheSaveCannotBeFetched) {
    service.recognise(7);
    service.server.script("/game_save", Mishap::GARBLE);
    start();
    EXPECT_EQ(user().popup().child<TextField>("user_txt").text(), "curie@school.example");
    game->click(user().popup().clip("authorize_mc"));
    game->awaitTitle();
    EXPECT_EQ(status(), "");
}

// The matcher list has one entry, so the win must leave a single record, and a different one from
// what was stored.
TEST_F(OnlineTest, AWinAfterTheSaveCouldNotBeFetchedReplacesTheRecordOnThePlatform) {
    service.storeSave(42, "b2xk+T:1");
    service.server.script("/game_save", Mishap::GARBLE);
    start();
    logIn("ada");
    game->awaitTitle();
    winTheFirstLevel();
    EXPECT_THAT(service.savesOf(42), ElementsAre(testing::Not("b2xk+T:1")));
}

// The first fetch fails with a 500, so the game starts knowing nothing of level 1 in the record.
// Its own win is only level 0, yet the platform, the slot and the game must all end at 1: the
// update has to take the record into account and not just overwrite it.
TEST_F(OnlineTest, AWinAfterTheSaveCouldNotBeFetchedKeepsTheFurtherProgressOfTheRecord) {
    service.storeSave(42, progressAt(1));
    service.server.script("/user/42/game_save/167", {"", 500});
    start();
    logIn("ada");
    game->awaitTitle();
    EXPECT_FALSE(game->zirez().saveConnector()->hasAnySave());
    winTheFirstLevel();
    game->waitUntil("the save", [&] { return !platform::Runtime::current().isPolling(); });

    EXPECT_EQ(levelOnThePlatform(), 1);
    EXPECT_EQ(levelInTheSlot(), 1);
    EXPECT_TRUE(game->zirez().completedLevels.getAt(1));
}

TEST_F(OnlineTest, AConfirmedNewGameIsNotUndoneByTheRecordThatItReplaces) {
    // The record that this run reads, and the refusal of the new game's update, after which the platform is
    // asked for the record again and gives the same one.
    const double aheadOfThisClock = platform::HeadlessHost::Options().epochTime + 10 * 60 * 1000;
    // The second record is stamped 10 * 60 * 1000 = 600,000 ms after the time at which the
    // headless clock starts, so a plain choice of the later save would bring level 5 back.
    const std::pair<std::string, tests::LoopbackServer::Reply> cases[] = {
        {progressAt(5), {R"(["Access denied"])", 403}},
        {progressAt(5, aheadOfThisClock), {R"(["Internal error"])", 500}},
    };
    for (const auto& [record, refusal] : cases) {
        service.storeSave(42, record);
        service.server.script("rest/game_save/1", refusal);
        start();
        logIn("ada");
        game->awaitTitle();
        ASSERT_TRUE(game->zirez().saveConnector()->hasAnySave());
        winTheFirstLevel();
        game->waitUntil("the save", [&] { return !platform::Runtime::current().isPolling(); });

        EXPECT_EQ(levelOnThePlatform(), 0) << record;
        EXPECT_EQ(levelInTheSlot(), 0) << record;
        const auto& completed = game->zirez().completedLevels;
        // Levels 1 to 5 would be on as well if the old record had been merged in again.
        for (std::size_t level = 0; level < completed.count(); ++level)
            EXPECT_EQ(completed.getAt(level), level == 0) << level << " " << record;
    }
}

TEST_F(OnlineTest, TheFormOpensWithoutAConnectionAndItsButtonRestsWhileALoginIsUnderWay) {
    // The two login replies are used in turn: the first attempt is dropped, and the second hangs
    // until release(), which gives time to look at the busy button.
    service.server.script("/user/token", Mishap::DROP);
    service.server.script("/user/login", Mishap::DROP);
    service.server.script("/user/login", Mishap::STALL);
    start();
    user().control();
    EXPECT_EQ(status(), ws::QTRVStatus::CONNECTION_ERROR);
    logIn("ada");
    user().awaitButton();

    game->click(user().form("loginButton_mc"));
    EXPECT_EQ(user().form("loginButton_mc.connecting_mc").currentLabel(), "on");
    // Neither this click nor ENTER may send anything. The count at the end stays at 2, the dropped
    // login and the stalled one.
    game->host().click(user().form("loginButton_mc"));
    game->host().tapKey(Keyboard::ENTER);
    service.server.release();

    // Fidgeting with the fields must not keep the art from closing.
    game->waitUntil("the art to close", [&] { return user().control().root()->currentLabel() == "toOff"; });
    game->host().click(user().field("username_mc"));
    game->host().click({10, 10});
    game->awaitTitle();
    EXPECT_EQ(std::ranges::count(service.calls(), "/user/login_with_email"), 2);
}

TEST_F(OnlineTest, TheFormWorksByKeysAlone) {
    // The layout that the first TAB brings depends on the system's name: "keyboard" for Linux and
    // "on" for the iPhone.
    for (const auto& [os, layout] : {std::pair{"Linux 6.1", "keyboard"}, {"iPhone OS", "on"}}) {
        start(false, os);
        auto& host = game->host();
        user().control();
        host.runFor(1000);
        host.tapKey(Keyboard::TAB);
        EXPECT_EQ(user().control().root()->currentLabel(), layout);
        host.type("ada");
        host.tapKey(Keyboard::TAB);
        EXPECT_TRUE(user().field("password_mc").displayAsPassword());
        EXPECT_EQ(user().form("username_mc").currentLabel(), "up");
        EXPECT_EQ(user().form("password_mc").currentLabel(), "active");

        // TAB moves from the password to the button, so ENTER presses it while the password is
        // still empty.
        host.tapKey(Keyboard::TAB);
        host.tapKey(Keyboard::ENTER);
        EXPECT_EQ(user().control().root()->currentLabel(), "on");
        EXPECT_TRUE(user().form("loginButton_mc").enabled()) << "an empty password is not sent";

        // Shift and TAB lead back to the password; the name typed before is still in its field.
        host.tapKey(Keyboard::TAB, {.shiftKey = true});
        host.type(PlatformStandIn::PASSWORD);
        host.tapKey(Keyboard::TAB);
        host.tapKey(Keyboard::ENTER);
        game->awaitTitle();
    }
}

TEST_F(OnlineTest, NothingIsSentWhenStandingAloneOrNotEnabled) {
    for (const bool standAlone : {true, false}) {
        // The first round keeps the full configuration and relies on the edition alone. The second
        // is online but has only an id and an endpoint. That endpoint is the real service's, so a
        // request would show up in calls().
        if (!standAlone)
            folder.configure("<data><gameId>167</gameId><endpoint>" + service.endpoint() +
                             "</endpoint></data>");
        start(standAlone);
        game->awaitTitle();
        game->zirez().updateCompleteLevel();
        EXPECT_FALSE(platform::Runtime::current().isPolling());
    }
    EXPECT_THAT(service.calls(), IsEmpty());
}

TEST_F(OnlineTest, AConfigurationThatCannotBeReadEndsTheStartWithItsName) {
    folder.configure("<data><gameId>167");
    for (int attempt = 0; attempt < 2; ++attempt) {
        start(true);
        game->host().runFor(3000);
        EXPECT_EQ(platform::Runtime::current().exitCode(), 1);
        // The first attempt reads a truncated file, the second finds none. Taking the faults also
        // keeps the destructor of TestGame from failing the test over them.
        EXPECT_THAT(game->takeFaults(), ElementsAre(HasSubstr(tests::GameCopy::CONFIG)));
        fs::remove(folder.path() / tests::GameCopy::CONFIG);
    }
}

} // namespace
} // namespace zolt
