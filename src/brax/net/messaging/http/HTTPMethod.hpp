#pragma once

namespace brax {

/// The names of the HTTP verbs.
struct HTTPMethod {
    static constexpr const char* GET = "GET";
    static constexpr const char* PUT = "PUT";
    static constexpr const char* DELETE = "DELETE";
    static constexpr const char* POST = "POST";
};

} // namespace brax
