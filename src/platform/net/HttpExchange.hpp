#pragma once

#include "platform/core/Callback.hpp"
#include "platform/io/UrlRequest.hpp"

namespace platform {

/// One HTTP or HTTPS request and its reply. It never waits, and destroying it ends it.
///
/// Certificates are verified. A redirect is a failure, so nothing that is sent can reach another host. A
/// request is sent once, on a connection of its own.
class HttpExchange final : public Object {
public:
    static constexpr double TIME_LIMIT_MS = 20'000;
    static constexpr std::size_t MAX_REPLY_SIZE = std::size_t{1} << 20;

    struct Outcome {
        /// Empty unless a whole reply has come; one with an error status counts.
        std::string body;
        /// Empty on success.
        std::string failure;
        /// The HTTP status of a whole reply; 0 without one.
        int status = 0;
    };

    /// A request that cannot be written safely is an error. `onEnd` is called once, from the loop.
    HttpExchange(const UrlRequest& request, Callback<Outcome> onEnd);
    ~HttpExchange() override;

private:
    struct Wire;

    void setUp() override;
    void finish(Outcome outcome);

    std::unique_ptr<Wire> mWire;
    Callback<Outcome> mOnEnd;
};

} // namespace platform
