/*
 * Runs URL loads over real loopback connections and checks both what the client reports and what
 * the servers received. Client wraps a test runtime and one loader: fetch() starts a load, runs
 * the host until a listener has set failure, and returns the loader's text. LoopbackServer plays
 * the scripted replies and mishaps, while HangingUpServer handles raw sockets and drops a
 * connection without a reply. Servers are declared before the client in each test, so the client
 * is destroyed first and its connections are closed by then.
 */
#include <arpa/inet.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <mutex>
#include <thread>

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

// Puts the request into the reply's body, so a test can read off what arrived. Without a body the
// text ends in a space, as in "GET /x ".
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

    // Works for success and failure alike: afterwards failure is empty text or the message, and
    // the returned text may be the body of an error reply.
    std::string fetch(const UrlRequest& request) {
        // Must come before load(), or the outcome of the previous transfer would end the wait at
        // once.
        failure.reset();
        loader->load(request);
        EXPECT_TRUE(host.runUntil([this] { return failure.has_value(); }));
        // An ended transfer must leave nothing behind that the runtime keeps polling.
        EXPECT_FALSE(runtime.isPolling());
        return loader->text();
    }
};

TEST(Http, VariablesGoInTheQueryOfAGetAndInTheBodyOtherwise) {
    LoopbackServer server(echo);
    Client client;
    const UrlVariables variables("a=1%262");
    // The address already has a query, so the variables are joined to it with "&". The body given
    // to a GET is dropped.
    EXPECT_EQ(client.fetch({.url = server.url() + "/x?k", .variables = variables, .body = "unsent"}),
              "GET /x?k&a=1%262 ");
    EXPECT_EQ(client.fetch({.url = server.url() + "/x", .method = "POST", .variables = variables}),
              "POST /x a=1%262");
    // An explicit body wins over the variables. The content type is named twice, as a header in
    // another spelling and as the last member, yet must arrive once.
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
    // Status 307 asks for the same method and body again at the new address. Following it would
    // hand the posted "password" to the other server, which must see no request at all.
    server.script("/moved", Reply{"{}", 307, {{"Location", elsewhere.url()}}});
    // One byte more than is allowed.
    server.script("/huge", Reply{std::string(HttpExchange::MAX_REPLY_SIZE + 1, 'x')});
    server.script("/cut", Mishap::DROP);

    // The failure is a fragment to be found in the message, and the body is what text() gives
    // afterwards. Only the 403, a complete reply, brings a body.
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
    // Checked on the servers' side: neither the redirect nor the "gopher" address led to a request
    // here, and the bad certificate stopped the other before anything was sent.
    EXPECT_THAT(elsewhere.requests(), IsEmpty());
    EXPECT_THAT(impostor.requests(), IsEmpty());
}

TEST(Http, FramesGoOnWhileAServerIsSilentUntilTheTimeIsUp) {
    LoopbackServer server(echo);
    server.script("/", Mishap::STALL);
    Client client;
    client.loader->load({server.url()});
    // Waits until the server holds the request, so that the silence tested below is that of a
    // pending reply and not of a slow connection.
    ASSERT_TRUE(client.host.runUntil([&] { return !server.requests().empty(); }));
    client.host.runFrames(5);
    EXPECT_FALSE(client.failure);

    // Once the whole limit has gone by, two frames must be enough to report the failure.
    client.host.stall(HttpExchange::TIME_LIMIT_MS);
    client.host.runFrames(2);
    EXPECT_THAT(client.failure.value_or(""), HasSubstr("in time"));

    client.loader->load({server.url()});
    client.loader->close();
    EXPECT_FALSE(client.runtime.isPolling());
}

/// A server on a socket of its own, for what a web server library would not do: it keeps each connection open
/// after a reply, and closes it without a word at a request for "/hang-up".
class HangingUpServer {
public:
    // Port 0 lets the system choose a free port, which getsockname() then writes back into the
    // address for the URL.
    HangingUpServer() {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        if (bind(mListener, reinterpret_cast<sockaddr*>(&address), size) != 0 || listen(mListener, 8) != 0 ||
            getsockname(mListener, reinterpret_cast<sockaddr*>(&address), &size) != 0)
            throw std::runtime_error("Cannot listen on the loopback interface");
        mUrl = fmt::format("http://127.0.0.1:{}/", ntohs(address.sin_port));
        // Accepts until the listener is shut down, when accept() returns a negative value. Each
        // connection gets a thread of its own, because it stays open between requests and would
        // otherwise block the next client connection.
        mThread = std::thread([this] {
            for (int connection; (connection = accept(mListener, nullptr, nullptr)) >= 0;) {
                mConnections.emplace_back([this, connection] {
                    while (serveOne(connection)) {
                    }
                    close(connection);
                });
            }
        });
    }

    // The order matters. The shutdown wakes accept(), and joining that thread ensures that
    // mConnections no longer grows while it is walked. The connection threads end only when their
    // client has closed, so a client that is still alive would make this wait.
    ~HangingUpServer() {
        shutdown(mListener, SHUT_RDWR);
        mThread.join();
        for (std::thread& connection : mConnections) connection.join();
        close(mListener);
    }

    const std::string& url() const { return mUrl; }
    /// The first lines of the requests, in the order in which they came.
    std::vector<std::string> requests() const {
        // Connection threads may be appending at this moment, so a copy is made under the lock.
        const std::scoped_lock lock(mMutex);
        return mRequests;
    }

private:
    // Reads one request, notes its first line and answers it. Returns whether the connection stays
    // open; the calling thread closes it on false.
    bool serveOne(int connection) {
        std::string received;
        std::size_t end;
        char buffer[4096];
        // A request may arrive in pieces, so everything received is searched again until the blank
        // line that ends the headers turns up.
        for (ssize_t count; (end = received.find("\r\n\r\n")) == received.npos;) {
            if ((count = recv(connection, buffer, sizeof buffer, 0)) <= 0) return false;
            received.append(buffer, static_cast<std::size_t>(count));
        }
        const std::size_t field = received.find("Content-Length: ");
        // The 16 skips the field's name, colon and space. Without the field the body counts as
        // empty.
        const std::size_t length = field == received.npos ? 0 : std::stoul(received.substr(field + 16));
        // The body starts four bytes after end, behind the blank line. For the body "{}" this
        // waits for end + 6 bytes.
        while (received.size() < end + 4 + length) {
            const ssize_t count = recv(connection, buffer, sizeof buffer, 0);
            if (count <= 0) return false;
            received.append(buffer, static_cast<std::size_t>(count));
        }
        const std::string line = received.substr(0, received.find("\r\n"));
        {
            const std::scoped_lock lock(mMutex);
            // Noted before the hang-up is decided, so that a request which gets no answer is
            // counted too.
            mRequests.push_back(line);
        }
        if (line.find("/hang-up ") != line.npos) return false;
        constexpr std::string_view reply = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok";
        // MSG_NOSIGNAL turns a connection closed by the client into an error return; a SIGPIPE
        // would end the test program.
        return send(connection, reply.data(), reply.size(), MSG_NOSIGNAL) == std::ssize(reply);
    }

    int mListener = socket(AF_INET, SOCK_STREAM, 0);
    std::string mUrl;
    std::thread mThread;
    /// Each ends when the client closes its connection.
    std::vector<std::thread> mConnections;
    mutable std::mutex mMutex;
    std::vector<std::string> mRequests;
};

TEST(Http, ARequestIsSentOnceThoughTheConnectionItCouldReuseIsClosedWithoutAnAnswer) {
    HangingUpServer server;
    Client client;
    std::vector<std::string> sent;
    // The first request leaves an open connection that the second can reuse. Being cut off there
    // could look like a stale connection and prompt a silent retry, which would appear as an extra
    // line in requests().
    for (const std::string method : {"POST", "PUT", "GET"}) {
        EXPECT_EQ(client.fetch({.url = server.url() + "first", .method = method, .body = "{}"}), "ok");
        EXPECT_EQ(client.fetch({.url = server.url() + "hang-up", .method = method, .body = "{}"}), "");
        EXPECT_THAT(client.failure.value_or(""), testing::Not(IsEmpty()));
        sent.insert(sent.end(), {method + " /first HTTP/1.1", method + " /hang-up HTTP/1.1"});
    }
    EXPECT_EQ(server.requests(), sent);
}

TEST(Http, CookiesLastForOneRun) {
    LoopbackServer server([](const auto& request) {
        // Sends back the cookie it was given and sets one. The first fetch of each run must
        // therefore give nothing, and the second "id=7".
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
    // Thrown by load() itself, before a transfer begins. The message names the header but leaves
    // out its value.
    EXPECT_EQ(tests::errorOf([&] { client.loader->load(request); }),
              "The header X-Key holds a line break or another control character");
    EXPECT_FALSE(client.runtime.isPolling());
}

} // namespace
} // namespace platform
