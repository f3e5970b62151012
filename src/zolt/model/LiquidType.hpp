#pragma once

#include <string>

namespace zolt {

/// The kinds of liquid. The words are also labels of the hover help's pages.
struct LiquidType {
    static inline const std::string ACID = "acidic";
    static inline const std::string BASE = "basic";
    static inline const std::string NEUTRAL = "neutral";
    static inline const std::string EMPTY = "empty";

    /// The kind of a one-letter code: "a", "b" or "n".
    static const std::string& getLiquidType(std::string_view code) {
        if (code == "a") return ACID;
        if (code == "b") return BASE;
        return code == "n" ? NEUTRAL : EMPTY;
    }
};

} // namespace zolt
