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

    double size = 0;
    try {
        std::string bytes = readFile(pathOfUrl(mUrl));
        size = static_cast<double>(bytes.size());
        accept(std::move(bytes));
    } catch (const std::exception& error) {
        const std::string scheme = schemeOf(mUrl);
        const bool isFile = scheme.empty() || scheme == "file";
        return failLater(isFile ? ErrorEvent::IO_ERROR : ErrorEvent::SECURITY_ERROR, error.what());
    }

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
