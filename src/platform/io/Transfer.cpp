/*
 * Loads the bytes behind a URL and reports the outcome through events posted to the runtime. The
 * file is read and handed to accept inside load, but the events come later, tied to mRun.
 * Replacing or resetting mRun thus ends what an earlier load had still to raise.
 */
#include "platform/io/Transfer.hpp"

#include "platform/io/Files.hpp"
#include "platform/io/Url.hpp"
#include "platform/runtime/Runtime.hpp"

namespace platform {

void Transfer::load(const UrlRequest& request) {
    mUrl = request.url;
    mBytesLoaded = 0;
    mIsComplete = false;
    mRun = make<Object>();
    start(request);
}

void Transfer::start(const UrlRequest& request) {
    try {
        if (request.method != "GET") throw Error(mUrl + " is not the address of a web service");
        deliver(readFile(pathOfUrl(mUrl)));
    } catch (const std::exception& error) {
        const std::string scheme = schemeOf(mUrl);
        const bool isFile = scheme.empty() || scheme == "file";
        // The scheme decides the kind of failure: "file" or none gives IO_ERROR, and any other
        // gives SECURITY_ERROR.
        failLater(isFile ? ErrorEvent::IO_ERROR : ErrorEvent::SECURITY_ERROR, error.what());
    }
}

void Transfer::deliver(std::string bytes) {
    const auto size = static_cast<double>(bytes.size());
    // This runs before the events are posted, so if it throws, start reports the failure and OPEN
    // is not raised.
    accept(std::move(bytes));
    later([this] { dispatchEvent(Event(Event::OPEN)); });
    later([this, size] {
        mBytesLoaded = size;
        dispatchEvent(ProgressEvent(size, size));
    });
    later([this] {
        mIsComplete = true;
        dispatchEvent(Event(Event::COMPLETE));
    });
}

void Transfer::later(std::function<void()> step) {
    Runtime::current().post(mRun.get(), std::move(step));
}

void Transfer::failLater(EventType<ErrorEvent> type, const std::string& text) {
    later([this, type, text] {
        if (!hasEventListener(type)) throw Error(text);
        dispatchEvent(ErrorEvent(type, text));
    });
}

} // namespace platform
