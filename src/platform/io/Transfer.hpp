#pragma once

#include "platform/events/ErrorEvent.hpp"
#include "platform/events/EventDispatcher.hpp"
#include "platform/events/ProgressEvent.hpp"
#include "platform/io/UrlRequest.hpp"

namespace platform {

/// The base of all that is loaded from a file by URL. Between frames, never inside `load`, it raises `OPEN`,
/// `PROGRESS` and `COMPLETE`, or else `IO_ERROR`, or `SECURITY_ERROR` for a URL that is not a file's.
/// A failure that nobody listens for is an uncaught error.
class Transfer : public EventDispatcher {
public:
    Transfer() = default;
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    /// The URL is absolute or relative to the program's folder. Ends an earlier transfer.
    void load(const UrlRequest& request);
    /// Ends the transfer: no further event is raised.
    void close() { mRun.reset(); }

    const std::string& url() const { return mUrl; }
    /// Whether `COMPLETE` has been raised, or is being raised.
    bool isComplete() const { return mIsComplete; }
    double bytesLoaded() const { return mBytesLoaded; }
    double bytesTotal() const { return mBytesLoaded; }

protected:
    /// Takes the file's bytes, inside `load`. An error that it throws is raised as `IO_ERROR`.
    virtual void accept(std::string bytes) = 0;

private:
    void later(std::function<void()> step);
    void failLater(EventType<ErrorEvent> type, const std::string& text);

    std::string mUrl;
    double mBytesLoaded = 0;
    bool mIsComplete = false;
    /// Owns the events that are still to come.
    Ref<Object> mRun;
};

} // namespace platform
