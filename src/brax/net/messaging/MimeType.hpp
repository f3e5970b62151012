#pragma once

namespace brax {

/// The names of the reply types.
struct MimeType {
    static constexpr const char* TEXT = "text";
    static constexpr const char* JSON = "application/json";
    static constexpr const char* XML = "text/xml";
};

} // namespace brax
