/*
 * Sends http and https URLs through an HttpExchange, whose outcome completes or fails the
 * transfer, and leaves other URLs to Transfer.
 */
#include "platform/io/UrlLoader.hpp"

#include "platform/io/Url.hpp"
#include "platform/net/HttpExchange.hpp"

namespace platform {

std::string UrlLoader::text() const {
    constexpr std::string_view MARK = "\xEF\xBB\xBF";
    return std::string(bytes().substr(bytes().starts_with(MARK) ? MARK.size() : 0));
}

void UrlLoader::start(const UrlRequest& request) {
    // Both are reset for files too, which would otherwise show the status of an earlier reply.
    mErrorReply.clear();
    mStatus = 0;
    const std::string scheme = schemeOf(request.url);
    if (scheme != "http" && scheme != "https") return Transfer::start(request);

    const auto onEnd = [this](HttpExchange::Outcome outcome) {
        mStatus = outcome.status;
        if (outcome.failure.empty()) return deliver(std::move(outcome.body));
        // Stored before the failure is announced, so that bytes() can already give it.
        mErrorReply = std::move(outcome.body);
        failLater(ErrorEvent::IO_ERROR, url() + ": " + outcome.failure);
    };
    mRun = make<HttpExchange>(request, Callback<HttpExchange::Outcome>(this, onEnd));
}

} // namespace platform
