/*
 * Drives web request channels and services against a loopback server and checks which results,
 * errors and completion signals arrive, and in what order. Results, errors and signals go into one
 * list, heard, which a test empties each time it has compared it. The server echoes request bodies
 * unless a test has scripted other replies or mishaps, which must be done before the calls they
 * are meant for. A channel sends its calls one after another, while a service can run several at
 * once up to its limit.
 */
#include "brax/net/messaging/WebService.hpp"

#include <gmock/gmock.h>

#include "brax/net/messaging/WebRequestChannel.hpp"
#include "brax/net/messaging/WebTrace.hpp"
#include "brax/net/messaging/http/HTTPQueryMethod.hpp"
#include "support/Errors.hpp"
#include "support/LogRecorder.hpp"
#include "support/LoopbackServer.hpp"
#include "support/TestRuntime.hpp"

namespace brax {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using tests::LoopbackServer;
using Mishap = LoopbackServer::Mishap;

// Makes registerMethod callable from the fixture and takes over the base's constructors.
struct OpenService : WebService {
    using WebService::registerMethod;
    using WebService::WebService;
};

/// The server answers with the request's body, as a JSON text.
struct WebTest : tests::RuntimeTest {
    LoopbackServer server{
        [](const auto& request) { return LoopbackServer::Reply{'"' + request.body + '"'}; }};
    // Decoding the echo as JSON strips the quotes the server adds, so a call with 1 is heard as
    // n=1; as plain text the quotes remain.
    Ref<IWebMethod> echo = method(server.url(), MimeType::JSON);
    Ref<WebRequestChannel> channel = make<WebRequestChannel>();
    std::vector<std::string> heard;
    WebRequest::ResultCallback onResult{
        this, [this](const std::vector<Value>& results) { heard.push_back(results.at(0).toString()); }};
    WebRequest::ErrorCallback onError{
        this, [this](const WebRequestError& error) { heard.push_back(error.getStackTrace()); }};

    WebTest() {
        channel->onComplete.addDelegate(this, [this] { heard.push_back("complete"); });
    }

    static Ref<IWebMethod> method(const std::string& url, const char* type) {
        return make<HTTPQueryMethod>(url, std::vector<std::string>{"n", "password"}, HTTPMethod::POST, type);
    }

    Ref<WebService> service(int limit) {
        auto made = make<OpenService>(limit);
        made->registerMethod("echo", echo);
        made->onComplete.addDelegate(this, [this] { heard.push_back("idle"); });
        return made;
    }

    void awaitRequests(std::size_t count) {
        // Waiting for arrival fixes which call meets a scripted mishap before the next one is
        // made.
        ASSERT_TRUE(host.runUntil([&] { return server.requests().size() == count; }));
    }

    // Returns all that was heard, which may be more than count. If the wait gives up early, the
    // shorter list makes the caller's matcher fail.
    std::vector<std::string> hear(std::size_t count) {
        host.runUntil([&] { return heard.size() >= count; });
        return std::exchange(heard, {});
    }
};

TEST_F(WebTest, AChannelSendsInOrderAndGoesOnAfterEveryReplyWithABody) {
    server.script("/", LoopbackServer::Reply{"\"refused\"", 401});
    server.script("/", Mishap::GARBLE);
    // The bodies hold only n: the null password is left out, and the third argument has no
    // parameter name to go with. The first reply counts as a result in spite of its status 401,
    // because it has a body.
    for (const int n : {1, 2, 3}) channel->callMethod(echo, {n, nullptr, "beyond"}, onResult, onError);
    channel->callMethod(method(server.url(), MimeType::TEXT), {4}, onResult, onError);
    channel->callMethod(method(server.url(), MimeType::XML), {5}, onResult, onError);
    EXPECT_THAT(hear(6), ElementsAre("refused", HasSubstr("Failed to process response."), "n=3", "\"n=4\"",
                                     HasSubstr("Unknown mime type: text/xml"), "complete"));
}

TEST_F(WebTest, AfterAFailedTransferTheQueueWaitsForARetryOrACancel) {
    server.script("/", Mishap::DROP);
    // The 1 lets one request through first. The first call is dropped, its retry succeeds, and the
    // second call is dropped.
    server.script("/", Mishap::DROP, 1);
    channel->onError.addDelegate(this, [this] { heard.push_back("onError"); });
    channel->callMethod(echo, {1}, onResult, onError);
    EXPECT_THAT(hear(1), ElementsAre(HasSubstr(server.url())));
    channel->callMethod(echo, {2}, onResult);
    channel->callMethod(echo, {3}, onResult);
    // The two new calls only joined the queue behind the failed one; nothing is under way.
    EXPECT_FALSE(runtime.isPolling());

    channel->retry();
    // The second call has no error callback of its own, so its failure reaches the channel's
    // onError, which stayed silent for the first.
    EXPECT_THAT(hear(2), ElementsAre("n=1", "onError"));
    // Cancelling gives up the failed second call alone; the third still goes out.
    channel->cancel();
    EXPECT_THAT(hear(2), ElementsAre("n=3", "complete"));
}

TEST_F(WebTest, ACallThatCannotBeSentFailsAtOnceAndTheNextGoesOut) {
    channel->callMethod(method(server.url() + "/\n", MimeType::JSON), {1}, onResult, onError);
    // Read without running the host: the error callback runs inside callMethod itself.
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre(HasSubstr("Failed to send request.")));
    channel->callMethod(echo, {2}, onResult, onError);
    EXPECT_THAT(hear(2), ElementsAre("n=2", "complete"));
}

TEST_F(WebTest, CallsOfAServiceRunSideBySideUntilItDisconnects) {
    const auto calls = service(WebService::NO_LIMIT);
    server.script("/", Mishap::STALL);
    calls->callMethod("echo", onResult, onError, {1});
    awaitRequests(1);
    calls->callMethod("echo", onResult, onError, {2});
    // The second call overtakes the stalled first one, and idle is not reported while that one is
    // still open.
    EXPECT_THAT(hear(1), ElementsAre("n=2"));
    server.release();
    EXPECT_THAT(hear(2), ElementsAre("n=1", "idle"));

    calls->callMethod("echo", onResult, onError, {3});
    // Abandons the call in flight at once, without waiting for its reply.
    calls->disconnect();
    EXPECT_FALSE(runtime.isPolling());
    EXPECT_EQ(tests::errorOf([&] { calls->callMethod("other"); }),
              "Assertion failed. Method other not found.");
    // A call refused for its unknown name must not leave the service counted as busy.
    EXPECT_TRUE(calls->isIdle());
}

TEST_F(WebTest, AtItsLimitAServiceQueuesCallsButNotBehindOneThatFailed) {
    EXPECT_EQ(tests::errorOf([&] { service(0); }), "Assertion failed. Max threads must be > 0");
    const auto calls = service(1);
    calls->onError.addDelegate(this, [this] { heard.push_back("onError"); });
    server.script("/", Mishap::DROP, 1);
    for (const int n : {1, 2}) calls->callMethod("echo", onResult, {}, {n});
    // With a limit of 1 the second call waits for the first, then is dropped by the server and
    // reported through the service's onError.
    EXPECT_THAT(hear(2), ElementsAre("n=1", "onError"));
    calls->callMethod("echo", onResult, {}, {3});
    // Had the failed call kept the only slot, this one would never be sent. What else is heard
    // meanwhile is left open.
    EXPECT_THAT(hear(3), testing::Contains("n=3"));
}

TEST_F(WebTest, TracingShowsAllButTheSecrets) {
    tests::LogRecorder log;
    server.script("/", LoopbackServer::Reply{R"({"token":"abc"})"});
    channel->setTracing(true);
    channel->callMethod(echo, {"ada", "hunter2"});
    // The call has no callbacks, so the one entry awaited is the channel's complete.
    hear(1);
    // The mask has eight characters whatever the length of the value, while the size is that of
    // the reply as received, 15.
    EXPECT_THAT(log.lines,
                ElementsAre("0 Sending:", "0 Content Type: application/x-www-form-urlencoded",
                            "0 Url: " + server.url(), "0 Data: n=ada&password=xxxxxxxx", "0 Digest: null",
                            "0 Headers: ", "0 Method: POST", "0 Receiving:", "0 Size: 15",
                            "0 Data Format: text", R"(0 Data: {"token":"xxxxxxxx"})"));

    // In order: an escaped quote and a brace inside the value do not end it; numbers and nested
    // arrays are masked whole; a value cut short is masked to the end and closed with a quote; the
    // words count only as keys, not as values; and sessid is masked while the similar session_name
    // is kept.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"password":"a\",}b","n":1})", R"({"password":"xxxxxxxx","n":1})"},
        {R"([{"token" : 12},{"token":["a",{}]}])", R"([{"token" :"xxxxxxxx"},{"token":"xxxxxxxx"}])"},
        {R"(Warning! {"token":"cut sho)", R"(Warning! {"token":"xxxxxxxx")"},
        {R"({"email":"password","a":"token"})", R"({"email":"password","a":"token"})"},
        {R"({"sessid":"Yx9-2","session_name":"SESS1","user":{}})",
         R"({"sessid":"xxxxxxxx","session_name":"SESS1","user":{}})"},
    };
    for (const auto& [json, masked] : cases) EXPECT_EQ(WebTrace::masked(json), masked);
}

} // namespace
} // namespace brax
