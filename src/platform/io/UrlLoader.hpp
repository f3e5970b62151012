#pragma once

#include "platform/io/Transfer.hpp"

namespace platform {

/// Loads a whole file or, for an http or https URL, a server's reply, to be read as bytes or as text.
class UrlLoader : public Transfer {
public:
    /// Empty until the transfer is complete. After an `IO_ERROR` it is what a server sent with its error
    /// status, if anything.
    std::string_view bytes() const { return isComplete() ? mBytes : mErrorReply; }

    /// The bytes as UTF-8, without a byte-order mark.
    std::string text() const;
    /// The HTTP status of the reply; 0 for a file, or before a whole reply has come.
    int status() const { return mStatus; }

private:
    void start(const UrlRequest& request) override;
    void accept(std::string bytes) override { mBytes = std::move(bytes); }

    std::string mBytes;
    std::string mErrorReply;
    int mStatus = 0;
};

} // namespace platform
