#pragma once

#include "platform/events/ErrorEvent.hpp"
#include "platform/events/EventDispatcher.hpp"
#include "platform/events/ProgressEvent.hpp"
#include "platform/io/UrlRequest.hpp"

namespace platform {

/// The base of all that is loaded by URL. Between frames, never inside `load`, it raises `OPEN`,
/// `PROGRESS` and `COMPLETE`, or else `IO_ERROR`, or `SECURITY_ERROR` for a URL of a kind that it does not
/// load. A failure that nobody listens for is an uncaught error.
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
    /// Reads the file, inside `load`. An override may add other sources.
    virtual void start(const UrlRequest& request);
    /// Takes the bytes. An error that it throws over a file's is raised as `IO_ERROR`.
    virtual void accept(std::string bytes) = 0;

    /// The two ends of a transfer.
    void deliver(std::string bytes);
    void failLater(EventType<ErrorEvent> type, const std::string& text);

    /// Owns the work and the events that are still to come.
    Ref<Object> mRun;

private:
    void later(std::function<void()> step);

    std::string mUrl;
    double mBytesLoaded = 0;
    bool mIsComplete = false;
};

} // namespace platform
