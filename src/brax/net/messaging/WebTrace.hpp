#pragma once

#include "platform/io/UrlLoader.hpp"

namespace brax {

/// The debug dumps of requests and replies. A password, a token or a session id is written as `MASK`.
class WebTrace {
public:
    static constexpr const char* MASK = "xxxxxxxx";

    WebTrace() = delete;

    static void logRequest(const platform::UrlRequest& request);
    static void logReply(const platform::UrlLoader& transfer, const std::string& dataFormat);

    /// JSON text with the values of its secret members masked. It may be broken or cut short.
    static std::string masked(std::string_view json);
};

} // namespace brax
