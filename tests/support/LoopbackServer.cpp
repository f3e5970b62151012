/*
 * Runs an HTTP or HTTPS server on a loopback port that the system picks, and turns scripted steps
 * into late, broken or substituted replies. The constructor routes requests to `State::serve`,
 * binds, then starts the thread that listens. A request is recorded, matched against the script,
 * and answered from a step or by the handler. One mutex guards all of this and is held while the
 * handler runs, so a handler must not call `requests`, `script` or `release` on its own server.
 */
#include "support/LoopbackServer.hpp"

#include <fmt/format.h>
#include <httplib.h>

#include <optional>

namespace tests {

namespace {

constexpr const char* HOST = "127.0.0.1";

// Issuer and subject are the same name and the key signs its own certificate, so a client that
// verifies refuses it unless told to trust it. Signing comes last because the signature covers the
// name, the dates and the public key.
std::unique_ptr<httplib::Server> selfSignedServer() {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), &EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), &X509_free);
    X509* made = certificate.get();
    X509_NAME_add_entry_by_txt(X509_get_subject_name(made), "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>(HOST), -1, -1, 0);
    X509_set_issuer_name(made, X509_get_subject_name(made));
    X509_gmtime_adj(X509_getm_notBefore(made), -3600);
    X509_gmtime_adj(X509_getm_notAfter(made), 3600);
    X509_set_pubkey(made, key.get());
    X509_sign(made, key.get(), EVP_sha256());
    return std::make_unique<httplib::SSLServer>(made, key.get());
}

LoopbackServer::Request copyOf(const httplib::Request& received) {
    LoopbackServer::Request request{received.method, received.target, {}, received.body};
    for (const auto& [name, value] : received.headers) {
        std::string lower = name;
        // HTTP ignores the case of header names, while `Request::header` compares exactly, so
        // callers ask in lower case.
        for (char& letter : lower) letter = static_cast<char>(std::tolower(letter));
        request.headers.emplace(lower, value);
    }
    return request;
}

} // namespace

struct LoopbackServer::State {
    struct Step {
        std::string part;
        std::optional<Mishap> mishap;
        std::optional<Reply> reply;
        int spared = 0;
    };

    std::function<Reply(const Request&)> handler;
    std::unique_ptr<httplib::Server> server;
    std::string url;
    std::thread thread;
    std::mutex mutex;
    std::condition_variable released;
    bool isHolding = false;
    std::vector<Request> requests;
    std::vector<Step> script;

    // Takes the first step in script order that matches and has no requests left to spare. With
    // `spared` 2, two matching requests count it down to 0 and pass on to later steps; the third
    // takes it. An empty `part` matches every target. Without a match, the empty step leaves the
    // request to the handler.
    Step takeStepFor(const Request& request) {
        for (auto step = script.begin(); step != script.end(); ++step) {
            if (request.target.find(step->part) == std::string::npos || step->spared-- > 0) continue;
            const Step taken = *step;
            script.erase(step);
            return taken;
        }
        return {};
    }

    void serve(const httplib::Request& received, httplib::Response& response) {
        std::unique_lock lock(mutex);
        // Recorded before the script is consulted, so `requests` also shows those that are dropped
        // or lost.
        const Request request = requests.emplace_back(copyOf(received));
        Step step = takeStepFor(request);
        if (step.mishap == Mishap::DROP) {
            // Promises 100 bytes, sends 2 and gives up, so the client sees the body cut short.
            return response.set_content_provider(100, "application/json",
                                                 [](auto, auto, httplib::DataSink& sink) {
                                                     sink.write("{}", 2);
                                                     return false;
                                                 });
        }
        if (step.mishap == Mishap::GARBLE) step.reply = Reply{"<html>Bad gateway</html>", 502};

        const Reply reply = step.reply ? *step.reply : handler(request);
        if (step.mishap == Mishap::LOSE) {
            // The extra byte keeps the promised length above zero, so that something is missing
            // even from an empty body.
            return response.set_content_provider(reply.body.size() + 1, "application/json",
                                                 [](auto, auto, httplib::DataSink&) { return false; });
        }
        // Waiting gives up the mutex, so other requests are served and `release` can get in.
        if (step.mishap == Mishap::STALL) released.wait(lock, [this] { return !isHolding; });
        response.status = reply.status;
        response.set_content(reply.body, "application/json");
        for (const auto& [name, value] : reply.headers) response.set_header(name.c_str(), value);
    }
};

std::string LoopbackServer::Request::header(const std::string& name) const {
    const auto found = headers.find(name);
    return found == headers.end() ? "" : found->second;
}

LoopbackServer::LoopbackServer(std::function<Reply(const Request&)> handler, Security security)
    : mState(std::make_unique<State>()) {
    // A proxy of the developer's could not reach this server.
    setenv("no_proxy", HOST, 1);
    const bool isSecure = security == Security::SELF_SIGNED;
    mState->handler = std::move(handler);
    mState->server = isSecure ? selfSignedServer() : std::make_unique<httplib::Server>();

    httplib::Server& server = *mState->server;
    const auto serve = [this](const httplib::Request& in, httplib::Response& out) { mState->serve(in, out); };
    server.Get(".*", serve).Post(".*", serve).Put(".*", serve).Delete(".*", serve);
    // Stopping would wait for idle connections.
    server.set_keep_alive_max_count(1);
    // Binding before the thread starts makes the port known for the URL, and a failure throws
    // while there is no thread to join.
    const int port = server.bind_to_any_port(HOST);
    if (port < 0) throw std::runtime_error("Cannot listen on the loopback interface");
    mState->url = fmt::format("{}://{}:{}", isSecure ? "https" : "http", HOST, port);
    mState->thread = std::thread([&server] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    // A stalled request would keep its thread waiting, and the join with it.
    release();
    mState->server->stop();
    mState->thread.join();
}

std::string LoopbackServer::url() const {
    return mState->url;
}

std::vector<LoopbackServer::Request> LoopbackServer::requests() const {
    const std::scoped_lock lock(mState->mutex);
    return mState->requests;
}

void LoopbackServer::script(const std::string& part, Mishap mishap, int spared) {
    const std::scoped_lock lock(mState->mutex);
    mState->isHolding |= mishap == Mishap::STALL;
    mState->script.push_back({part, mishap, {}, spared});
}

void LoopbackServer::script(const std::string& part, Reply reply) {
    const std::scoped_lock lock(mState->mutex);
    mState->script.push_back({part, {}, std::move(reply)});
}

// Lets every stalled reply go. A `STALL` that has not struck yet no longer holds either, until
// another is scripted.
void LoopbackServer::release() {
    const std::scoped_lock lock(mState->mutex);
    mState->isHolding = false;
    mState->released.notify_all();
}

} // namespace tests
