#include <gmock/gmock.h>

#include "platform/io/Url.hpp"
#include "platform/io/UrlLoader.hpp"
#include "platform/net/HttpExchange.hpp"
#include "support/Errors.hpp"
#include "support/LoopbackServer.hpp"
#include "support/TestRuntime.hpp"

namespace platform {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using tests::LoopbackServer;
using Mishap = LoopbackServer::Mishap;
using Reply = LoopbackServer::Reply;

Reply echo(const LoopbackServer::Request& request) {
    return {request.method + " " + request.target + " " + request.body};
}

/// One run of a program that loads URLs.
struct Client : tests::TestRuntime {
    Ref<UrlLoader> loader = make<UrlLoader>();
    /// Set when the transfer has ended; empty for a success.
    std::optional<std::string> failure;

    Client() {
        loader->addEventListener(Event::COMPLETE, this, [this] { failure = ""; });
        for (const auto type : {ErrorEvent::IO_ERROR, ErrorEvent::SECURITY_ERROR})
            loader->addEventListener(type, this, [this](const ErrorEvent& event) { failure = event.text; });
    }

    std::string fetch(const UrlRequest& request) {
        failure.reset();
        loader->load(request);
        EXPECT_TRUE(host.runUntil([this] { return failure.has_value(); }));
        EXPECT_FALSE(runtime.isPolling());
        return loader->text();
    }
};

TEST(Http, VariablesGoInTheQueryOfAGetAndInTheBodyOtherwise) {
    LoopbackServer server(echo);
    Client client;
    const UrlVariables variables("a=1%262");
    EXPECT_EQ(client.fetch({.url = server.url() + "/x?k", .variables = variables, .body = "unsent"}),
              "GET /x?k&a=1%262 ");
    EXPECT_EQ(client.fetch({.url = server.url() + "/x", .method = "POST", .variables = variables}),
              "POST /x a=1%262");
    EXPECT_EQ(client.fetch({server.url() + "/x", "PUT", {{"Content-type", "a/b"}}, variables, "body", "a/b"}),
              "PUT /x body");
    EXPECT_EQ(server.requests().back().headers.count("content-type"), 1u);
    EXPECT_EQ(client.failure, "");
}

TEST(Http, OnlyAWholeReplyWithAnErrorStatusBringsItsBodyToAFailure) {
    LoopbackServer server(echo);
    LoopbackServer elsewhere(echo);
    LoopbackServer impostor(echo, LoopbackServer::Security::SELF_SIGNED);
    Client client;
    server.script("/refused", Reply{"why not", 403});
    server.script("/moved", Reply{"{}", 307, {{"Location", elsewhere.url()}}});
    server.script("/huge", Reply{std::string(HttpExchange::MAX_REPLY_SIZE + 1, 'x')});
    server.script("/cut", Mishap::DROP);

    const struct {
        std::string url, failure, body;
    } cases[] = {
        {server.url() + "/refused", "403", "why not"},
        {server.url() + "/moved", "redirect", ""},
        {server.url() + "/huge", "too large", ""},
        {server.url() + "/cut", "/cut", ""},
        {impostor.url(), "certificate", ""},
        {"gopher" + elsewhere.url().substr(4), "not the address of a web service", ""},
        {fileUrl(client.folder.write("secret", "x")), "not the address of a web service", ""},
    };
    for (const auto& [url, failure, body] : cases) {
        EXPECT_EQ(client.fetch({.url = url, .method = "POST", .body = "password"}), body) << url;
        EXPECT_THAT(client.failure.value_or(""), HasSubstr(failure));
    }
    EXPECT_THAT(elsewhere.requests(), IsEmpty());
    EXPECT_THAT(impostor.requests(), IsEmpty());
}

TEST(Http, FramesGoOnWhileAServerIsSilentUntilTheTimeIsUp) {
    LoopbackServer server(echo);
    server.script("/", Mishap::STALL);
    Client client;
    client.loader->load({server.url()});
    ASSERT_TRUE(client.host.runUntil([&] { return !server.requests().empty(); }));
    client.host.runFrames(5);
    EXPECT_FALSE(client.failure);

    client.host.stall(HttpExchange::TIME_LIMIT_MS);
    client.host.runFrames(2);
    EXPECT_THAT(client.failure.value_or(""), HasSubstr("in time"));

    client.loader->load({server.url()});
    client.loader->close();
    EXPECT_FALSE(client.runtime.isPolling());
}

TEST(Http, CookiesLastForOneRun) {
    LoopbackServer server([](const auto& request) {
        return Reply{request.header("cookie"), 200, {{"Set-Cookie", "id=7"}}};
    });
    for (int run = 0; run < 2; ++run) {
        Client client;
        EXPECT_EQ(client.fetch({server.url()}), "");
        EXPECT_EQ(client.fetch({server.url()}), "id=7");
    }
}

TEST(Http, AHeaderThatCouldBeginAnotherIsRefusedAndNotQuoted) {
    LoopbackServer server(echo);
    Client client;
    const UrlRequest request{.url = server.url(), .headers = {{"X-Key", "abc\r\nX-Evil: 1"}}};
    EXPECT_EQ(tests::errorOf([&] { client.loader->load(request); }),
              "The header X-Key holds a line break or another control character");
    EXPECT_FALSE(client.runtime.isPolling());
}

} // namespace
} // namespace platform
