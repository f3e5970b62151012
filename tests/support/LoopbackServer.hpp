#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace tests {

/// A real HTTP server on this computer, on threads of its own. It keeps every request, and can misbehave.
class LoopbackServer {
public:
    struct Request {
        std::string method;
        /// The path and the query, as they were sent.
        std::string target;
        /// By their names in lower case.
        std::multimap<std::string, std::string> headers;
        std::string body;

        /// Empty when there is none.
        std::string header(const std::string& name) const;
    };

    struct Reply {
        std::string body;
        int status = 200;
        std::map<std::string, std::string> headers = {};
    };

    /// `STALL` holds the reply back until `release`. `DROP` hangs up in the middle of a reply, and `GARBLE`
    /// sends a page of HTML; neither of those lets the request reach the handler. `LOSE` lets the handler do
    /// its work and then hangs up before any of the reply's body.
    enum class Mishap { STALL, DROP, GARBLE, LOSE };
    enum class Security { NONE, SELF_SIGNED };

    /// The handler runs on the server's threads, one call at a time.
    explicit LoopbackServer(std::function<Reply(const Request&)> handler, Security security = Security::NONE);
    ~LoopbackServer();

    /// Without a closing "/".
    std::string url() const;
    std::vector<Request> requests() const;

    /// Each of these strikes once: at the next request whose target holds `part`, after `spared` of them.
    void script(const std::string& part, Mishap mishap, int spared = 0);
    void script(const std::string& part, Reply reply);
    void release();

private:
    struct State;

    std::unique_ptr<State> mState;
};

} // namespace tests
