#include "driver/RoomPlayer.hpp"
#include "platform/input/Keyboard.hpp"
#include "platform/io/Files.hpp"
#include "platform/text/TextField.hpp"
#include "support/LogRecorder.hpp"
#include "support/Paths.hpp"
#include "support/PlatformStandIn.hpp"
#include "ws/Dezi.hpp"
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
using platform::MovieClip;
using platform::TextField;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using tests::PlatformStandIn;
using Mishap = tests::LoopbackServer::Mishap;

constexpr const char* CONFIG = "content/config/DeziConfig.xml";

/// A folder of links to the game's files that is configured for the stand-in.
struct OnlineTest : testing::Test {
    PlatformStandIn service;
    tests::TempFolder folder;
    std::optional<tests::TestGame> game;

    OnlineTest() {
        const fs::path dist = tests::buildFolder() / "dist";
        for (const auto& entry : fs::recursive_directory_iterator(dist)) {
            const fs::path copy = folder.path() / entry.path().lexically_relative(dist);
            if (entry.is_directory())
                fs::create_directory(copy);
            else
                fs::create_symlink(entry, copy);
        }
        configure(service.configuration());
    }

    void configure(const std::string& text) {
        fs::remove(folder.path() / CONFIG);
        folder.write(CONFIG, text);
    }

    /// Each start is on another computer, with storage of its own.
    void start(bool standAlone = false, const char* os = "Linux") {
        game.emplace(tests::TestGame::Options{.host = {.programFolder = folder.path(), .info = {.os = os}},
                                              .edition = {.standAlone = standAlone}});
    }

    ws::Dezi* dezi() {
        for (const auto& child : game->stage().getChildAt(0)->asSprite()->children())
            if (const auto main = as<Main>(child)) return main->dezi();
        return nullptr;
    }

    ws::DeziLoginCtrl& signIn() {
        game->waitUntil("the sign-in", [&] { return dezi() && dezi()->loginCtrl(); });
        return *dezi()->loginCtrl();
    }

    MovieClip& form(const std::string& part) { return signIn().root()->clip("login_mc." + part); }
    TextField& field(const std::string& holder) {
        return form(holder).child<TextField>("input_mc.input_txt");
    }
    MovieClip& popup() { return signIn().popup()->clip("content_mc"); }
    std::string status() { return dezi()->statusConnector()->status(); }

    void fillIn(const char* holder, const char* text) {
        game->click(field(holder));
        field(holder).selectAll();
        game->host().type(text);
    }

    void logIn(const char* name, const char* password = PlatformStandIn::PASSWORD) {
        fillIn("username_mc", name);
        fillIn("password_mc", password);
        game->click(form("loginButton_mc"));
    }

    void awaitButton() {
        game->waitUntil("the login button", [&] { return form("loginButton_mc").enabled(); });
    }
};

TEST_F(OnlineTest, APlayerIsRefusedSignsInWinsAndFindsTheProgressOnAnotherComputer) {
    tests::LogRecorder log;
    start();
    logIn("ada", "s3cret but wrong");
    awaitButton();
    EXPECT_EQ(form("incorrect_mc").currentLabel(), "on");
    logIn("ada");

    game->startNewGame();
    game->skipCutscene();
    tools::RoomPlayer player(*game, game->awaitScreen<GameplayScreen>());
    player.skipGuide();
    player.awaitRest();
    for (const auto& action :
         player.actionsOf(platform::readFile(tests::sourceFolder() / "tests/walkthroughs/tut_1ID.walk")))
        player.perform(action);
    game->waitUntil("the replies",
                    [&] { return !service.tasks().empty() && !platform::Runtime::current().isPolling(); });
    EXPECT_THAT(service.tasks(), ElementsAre("42 tq_completed_level_1"));
    EXPECT_EQ(service.savesOf(42).size(), 1u);

    start();
    logIn("ada");
    game->openLevelSelect();
    EXPECT_TRUE(game->zirez().completedLevels.getAt(0));
    EXPECT_FALSE(game->zirez().completedLevels.getAt(1));

    service.recognise(42);
    start();
    EXPECT_EQ(popup().child<TextField>("user_txt").text(), "ada");
    game->click(popup().clip("logout_mc"));
    awaitButton();
    logIn("ben");
    game->awaitTitle();
    EXPECT_EQ(dezi()->statusConnector()->userId(), 43);

    EXPECT_THAT(log.lines, testing::Contains(HasSubstr(R"("email":"ada")")));
    EXPECT_THAT(log.lines, testing::Each(testing::Not(testing::AnyOf(
                               HasSubstr("s3cret"), HasSubstr(PlatformStandIn::TOKEN_PREFIX)))));
}

TEST_F(OnlineTest, AKnownEducatorIsGreetedByAddressAndGetsInThoughTheSaveCannotBeFetched) {
    service.recognise(7);
    service.server.script("/game_save", Mishap::GARBLE);
    start();
    EXPECT_EQ(popup().child<TextField>("user_txt").text(), "curie@school.example");
    game->click(popup().clip("authorize_mc"));
    game->awaitTitle();
    EXPECT_EQ(status(), "");
}

TEST_F(OnlineTest, TheFormOpensWithoutAConnectionAndItsButtonRestsWhileALoginIsUnderWay) {
    service.server.script("/user/token", Mishap::DROP);
    service.server.script("/user/login", Mishap::DROP);
    service.server.script("/user/login", Mishap::STALL);
    start();
    signIn();
    EXPECT_EQ(status(), ws::QTRVStatus::CONNECTION_ERROR);
    logIn("ada");
    awaitButton();

    game->click(form("loginButton_mc"));
    EXPECT_EQ(form("loginButton_mc.connecting_mc").currentLabel(), "on");
    game->host().click(form("loginButton_mc"));
    game->host().tapKey(Keyboard::ENTER);
    service.server.release();

    // Fidgeting with the fields must not keep the art from closing.
    game->waitUntil("the art to close", [&] { return signIn().root()->currentLabel() == "toOff"; });
    game->host().click(field("username_mc"));
    game->host().click({10, 10});
    game->awaitTitle();
    EXPECT_EQ(std::ranges::count(service.calls(), "/user/login_with_email"), 2);
}

TEST_F(OnlineTest, TheFormWorksByKeysAlone) {
    for (const auto& [os, layout] : {std::pair{"Linux 6.1", "keyboard"}, {"iPhone OS", "on"}}) {
        start(false, os);
        auto& host = game->host();
        signIn();
        host.runFor(1000);
        host.tapKey(Keyboard::TAB);
        EXPECT_EQ(signIn().root()->currentLabel(), layout);
        host.type("ada");
        host.tapKey(Keyboard::TAB);
        EXPECT_TRUE(field("password_mc").displayAsPassword());
        EXPECT_EQ(form("username_mc").currentLabel(), "up");
        EXPECT_EQ(form("password_mc").currentLabel(), "active");

        host.tapKey(Keyboard::TAB);
        host.tapKey(Keyboard::ENTER);
        EXPECT_EQ(signIn().root()->currentLabel(), "on");
        EXPECT_TRUE(form("loginButton_mc").enabled()) << "an empty password is not sent";

        host.tapKey(Keyboard::TAB, {.shiftKey = true});
        host.type(PlatformStandIn::PASSWORD);
        host.tapKey(Keyboard::TAB);
        host.tapKey(Keyboard::ENTER);
        game->awaitTitle();
    }
}

TEST_F(OnlineTest, NothingIsSentWhenStandingAloneOrNotEnabled) {
    for (const bool standAlone : {true, false}) {
        if (!standAlone)
            configure("<data><gameId>167</gameId><endpoint>" + service.endpoint() + "</endpoint></data>");
        start(standAlone);
        game->awaitTitle();
        game->zirez().updateCompleteLevel();
        EXPECT_FALSE(platform::Runtime::current().isPolling());
    }
    EXPECT_THAT(service.calls(), IsEmpty());
}

TEST_F(OnlineTest, AConfigurationThatCannotBeReadEndsTheStartWithItsName) {
    configure("<data><gameId>167");
    for (int attempt = 0; attempt < 2; ++attempt) {
        start(true);
        game->host().runFor(3000);
        EXPECT_EQ(platform::Runtime::current().exitCode(), 1);
        EXPECT_THAT(game->takeFaults(), ElementsAre(HasSubstr(CONFIG)));
        fs::remove(folder.path() / CONFIG);
    }
}

} // namespace
} // namespace zolt
