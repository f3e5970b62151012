#pragma once

#include "platform/io/UrlVariables.hpp"

namespace platform {

struct UrlRequestHeader {
    std::string name;
    std::string value;

    friend bool operator==(const UrlRequestHeader&, const UrlRequestHeader&) = default;
};

/// What to fetch and how. A file needs only the URL.
struct UrlRequest {
    std::string url;
    std::string method = "GET";
    std::vector<UrlRequestHeader> headers;
    /// They travel as the query of a GET, and as the body of a request that has no other.
    UrlVariables variables;
    std::string body;
    std::string contentType;
};

} // namespace platform
