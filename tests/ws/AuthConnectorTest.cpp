#include "ws/ConnectorTest.hpp"
#include "ws/QTRVAuthConnector.hpp"
#include "ws/QTRVStatus.hpp"

namespace ws {
namespace {

using testing::ElementsAre;
constexpr const char* PASSWORD = tests::PlatformStandIn::PASSWORD;

// Each signal is noted under a short word, so a test can compare the events and their order as one
// list. "answered" stands for onLoggedIn, which also fires when the platform turns the password
// down; "authorized" comes only with a successful login.
struct AuthConnectorTest : tests::ConnectorTest {
    Ref<QTRVAuthConnector> auth = make<QTRVAuthConnector>(status);

    AuthConnectorTest() {
        note(auth->onLoggedIn, "answered");
        note(auth->onAuthorized, "authorized");
        note(auth->onLoggedOut, "out");
        note(auth->onError, "error");
    }

    std::vector<std::string> logIn(const char* name, const char* password) {
        auth->login(name, password);
        auto events = settle();
        // The password must be gone from the connector once an attempt is over, whether it
        // succeeded or failed.
        EXPECT_EQ(auth->passStr, "");
        return events;
    }
};

TEST_F(AuthConnectorTest, ALoginConnectsFirstAndEveryChangeOfUserGetsANewToken) {
    server.script("/system/connect", Mishap::GARBLE);
    EXPECT_THAT(logIn("ada", PASSWORD), ElementsAre("error"));
    EXPECT_EQ(status->status(), QTRVStatus::CONNECTION_ERROR);
    // The garbled connect ends the attempt: no login request follows it, so the password was not
    // sent.
    EXPECT_THAT(service.calls(), ElementsAre("/user/token", "/system/connect"));

    EXPECT_THAT(logIn("ada", "wrong"), ElementsAre("answered"));
    EXPECT_FALSE(auth->isLoggedIn);
    EXPECT_THAT(logIn("ada", PASSWORD), ElementsAre("answered", "authorized"));
    EXPECT_EQ(status->userId(), 42);

    auth->logout();
    // The status changes at once, before any reply; the event comes only when the requests are
    // done.
    EXPECT_EQ(status->status(), QTRVStatus::LOGGING_OUT);
    EXPECT_THAT(settle(), ElementsAre("out"));
    EXPECT_TRUE(status->user.isNull() && status->isAnonymous);
    EXPECT_THAT(logIn("ben", PASSWORD), ElementsAre("answered", "authorized"));
    EXPECT_EQ(status->status(), "");
}

TEST_F(AuthConnectorTest, AfterAFailedTokenRefreshThePlayerTriesAgain) {
    connectAs(0);
    // Scripted after connectAs, because connecting asks for a token too and would use up the
    // mishap. It thus hits the token request that follows the accepted login, which explains
    // "answered" before "error".
    server.script("/user/token", Mishap::DROP);
    EXPECT_THAT(logIn("ada", PASSWORD), ElementsAre("answered", "error"));
    EXPECT_THAT(logIn("ada", PASSWORD), ElementsAre("answered", "authorized"));
}

TEST_F(AuthConnectorTest, AfterAFailedLogoutNobodyGetsInAsThePlayerBefore) {
    connectAs(42);
    server.script("/user/logout", Mishap::DROP);
    auth->logout();
    EXPECT_THAT(settle(), ElementsAre("error"));
    // After the dropped logout a wrong password must not bring back user 42, so "authorized" has
    // to be absent here.
    EXPECT_THAT(logIn("ben", "wrong"), ElementsAre("answered"));
    logIn("ben", PASSWORD);
    EXPECT_EQ(status->userId(), 43);
}

TEST_F(AuthConnectorTest, ALogoutThatThePlatformRefusesLeavesThePlayerSignedIn) {
    connectAs(42);
    // Unlike a dropped request, a 403 is a clear answer, so the user stays 42 and a second logout
    // can still succeed.
    server.script("/user/logout", Reply{R"(["Token expired"])", 403});
    auth->logout();
    EXPECT_THAT(settle(), ElementsAre("error"));
    EXPECT_EQ(status->userId(), 42);
    EXPECT_EQ(status->status(), QTRVStatus::CONNECTION_ERROR);

    auth->logout();
    EXPECT_THAT(settle(), ElementsAre("out"));
    EXPECT_TRUE(status->user.isNull() && status->isAnonymous);
}

TEST_F(AuthConnectorTest, ATokenWithALineBreakIsNeverSent) {
    // JSON decoding turns \r\n into a real line break, which in a request header would begin a
    // second header. The list of calls shows that the connector stops before it sends anything
    // with this token.
    server.script("/user/token", Reply{R"({"token":"a\r\nX-Evil: 1"})"});
    EXPECT_THAT(logIn("ada", PASSWORD), ElementsAre("error"));
    EXPECT_THAT(service.calls(), ElementsAre("/user/token"));
    EXPECT_THAT(logIn("ada", PASSWORD), ElementsAre("answered", "authorized"));
}

TEST_F(AuthConnectorTest, RepliesWithoutTokenOrUserLeaveAnAnonymousConnection) {
    server.script("/user/token", Reply{"null"});
    connectAs(42);
    EXPECT_TRUE(status->isConnected && status->isAnonymous && status->token.isNull());
}

TEST_F(AuthConnectorTest, AUidThatIsNoWholeNumberIn32BitsIsAFailedConnectOrLogin) {
    note(status->onConnected, "connected");
    note(status->onError, "not connected");
    const auto userWith = [](const std::string& uid) {
        return Reply{R"({"user":{"uid":)" + uid + R"(,"name":"eve"},"token":"t0ken-9"})"};
    };
    // 4294967338 is 2^32 + 42 and would turn into user 42 if it were cut to 32 bits. 2147483648
    // and -2147483649 lie one outside the range at either end.
    for (const char* uid :
         {"42.7", "4294967338", "2147483648", "-2147483649", R"("42.0x")", R"("")", "true", "null"}) {
        server.script("/system/connect", userWith(uid));
        status->initialize();
        EXPECT_THAT(settle(), ElementsAre("not connected")) << uid;
        EXPECT_TRUE(status->user.isNull()) << uid;
        EXPECT_EQ(status->status(), QTRVStatus::CONNECTION_ERROR);
    }
    // The upper limit itself is valid, and so are a number in quotes and one written with a zero
    // fraction.
    for (const auto& [uid, id] : {std::pair{"2147483647", 2147483647}, {R"("-7")", -7}, {"43.0", 43}}) {
        server.script("/system/connect", userWith(uid));
        status->initialize();
        EXPECT_THAT(settle(), ElementsAre("connected")) << uid;
        EXPECT_EQ(status->userId(), id);
    }

    // Replaces user 43 of the last round by nobody and empties the noted events, so the checks
    // below see the login alone.
    connectAs(0);
    server.script("/user/login_with_email", userWith("4294967338"));
    EXPECT_THAT(logIn("ada", PASSWORD), ElementsAre("error"));
    EXPECT_FALSE(auth->isLoggedIn);
    EXPECT_EQ(status->userId(), 0);
}

} // namespace
} // namespace ws
