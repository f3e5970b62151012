#pragma once

#include "platform/data/ByteArray.hpp"

namespace platform {

/// Bytes as standard base64 text.
class Base64 {
public:
    /// All the bytes, on one line.
    static std::string encode(const ByteArray& bytes);

    /// White space is skipped and padding may be missing; any other flaw is a `FormatError`.
    static ByteArray decode(std::string_view text);
};

} // namespace platform
