#pragma once

#include "platform/data/ByteArray.hpp"

namespace ws {

/// Save bytes and their time as the platform stores them: base64, "+T:", and milliseconds since 1970.
struct SaveText {
    static constexpr std::string_view DELIMITER = "+T:";

    platform::ByteArray bytes;
    /// A text need not have one.
    std::optional<double> time;

    /// A text that holds no bytes, or is garbled, is an error.
    static SaveText parse(std::string_view text);
    std::string toString() const;
};

} // namespace ws
