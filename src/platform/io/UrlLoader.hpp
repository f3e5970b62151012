#pragma once

#include "platform/io/Transfer.hpp"

namespace platform {

/// Loads a whole file, to be read as bytes or as text.
class UrlLoader : public Transfer {
public:
    /// Empty until the transfer is complete.
    std::string_view bytes() const { return isComplete() ? std::string_view(mBytes) : std::string_view(); }

    /// The bytes as UTF-8, without a byte-order mark.
    std::string text() const {
        constexpr std::string_view MARK = "\xEF\xBB\xBF";
        return std::string(bytes().substr(bytes().starts_with(MARK) ? MARK.size() : 0));
    }

private:
    void accept(std::string bytes) override { mBytes = std::move(bytes); }

    std::string mBytes;
};

} // namespace platform
