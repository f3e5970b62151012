/*
 * Runs queued calls through a single loader. callMethod queues, checkQueue moves the next call
 * into mCurrent, sendRequest starts the transfer, and the loader's events lead to processResponse
 * or onTransferFailed. Callbacks may call back into the channel, so the state is set before they
 * run and the request is held by a reference of its own.
 */
#include "brax/net/messaging/WebRequestChannel.hpp"

#include "brax/net/messaging/WebTrace.hpp"

namespace brax {

using platform::ErrorEvent;

void WebRequestChannel::setUp() {
    mTransfer->addEventListener(platform::Event::COMPLETE, this, &WebRequestChannel::processResponse);
    for (const auto failure : {ErrorEvent::IO_ERROR, ErrorEvent::SECURITY_ERROR})
        mTransfer->addEventListener(failure, this, &WebRequestChannel::onTransferFailed);
}

void WebRequestChannel::callMethod(Ref<const IWebMethod> method, std::vector<Value> args,
                                   WebRequest::ResultCallback resultCallback,
                                   WebRequest::ErrorCallback errorCallback) {
    mQueue.push_back(make<WebRequest>(
        WebRequest{std::move(method), std::move(args), std::move(resultCallback), std::move(errorCallback)}));
    checkQueue();
}

// Does not go through checkQueue, so onComplete is not triggered.
void WebRequestChannel::reset() {
    dropCurrent();
    mQueue.clear();
}

void WebRequestChannel::retry() {
    if (mCurrent)
        sendRequest();
    else
        checkQueue();
}

void WebRequestChannel::cancel() {
    dropCurrent();
    checkQueue();
}

void WebRequestChannel::dropCurrent() {
    mTransfer->close();
    mCurrent.reset();
    mState = State::IDLE;
}

void WebRequestChannel::checkQueue() {
    // UNSENT passes, so a new call takes the queue past the one that could not be sent.
    if (mState == State::SENDING || mState == State::FAILED) return;
    if (mQueue.empty()) {
        onComplete.trigger(*this);
        return;
    }
    mCurrent = std::move(mQueue.front());
    mQueue.pop_front();
    sendRequest();
}

void WebRequestChannel::sendRequest() {
    const auto request = mCurrent;
    mState = State::SENDING;
    try {
        const platform::UrlRequest message = request->method->buildRequest(request->args);
        if (mTracing) WebTrace::logRequest(message);
        mTransfer->load(message);
    } catch (const std::exception&) {
        mState = State::UNSENT;
        report(request, "Failed to send request.", 0, std::current_exception());
    }
}

void WebRequestChannel::onTransferFailed(const ErrorEvent& event) {
    // An error status with a body is left to the method to decode.
    if (!mTransfer->bytes().empty()) return processResponse();
    mState = State::FAILED;
    report(Ref(mCurrent), event.text, mTransfer->status());
}

void WebRequestChannel::processResponse() {
    const auto request = mCurrent;
    if (mTracing) WebTrace::logReply(*mTransfer, request->method->dataFormat());

    // IDLE before the callbacks: a call that they make on this channel can start a transfer at
    // once, and checkQueue below then finds SENDING and leaves it alone.
    mState = State::IDLE;
    std::optional<std::vector<Value>> results;
    try {
        results = request->method->processResponse(*mTransfer);
    } catch (const std::exception&) {
        // Unlike a failed transfer, this does not block the queue, as the state is IDLE by now.
        report(request, "Failed to process response.", mTransfer->status(), std::current_exception());
    }
    // Outside the try, so that an exception from the callback is not reported as a reply that
    // failed to decode.
    if (results) request->resultCallback(*results);
    checkQueue();
}

void WebRequestChannel::report(const Ref<const WebRequest>& request, const std::string& message, int status,
                               const std::exception_ptr& cause) {
    // Keeps the channel alive while the callbacks run, as the error holds it only weakly.
    const auto self = refTo(this);
    const WebRequestError error(self, request, message, 0, cause, status);
    if (!request->errorCallback(error)) onError.trigger(*this, error);
}

} // namespace brax
