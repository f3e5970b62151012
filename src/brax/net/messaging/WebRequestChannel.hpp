#pragma once

#include <deque>

#include "brax/actions/Action.hpp"
#include "brax/net/messaging/WebRequestError.hpp"
#include "platform/io/UrlLoader.hpp"

namespace brax {

/// Sends the calls that are queued on it one at a time, in order.
///
/// A reply with an error status counts as a reply if it has a body. After any other failure of the transfer,
/// or a failure to send, the channel is stuck: its queue waits for `retry`, `cancel` or `reset`.
class WebRequestChannel : public Object {
public:
    /// The queue has run empty.
    Action<WebRequestChannel&> onComplete;
    /// A call without an error callback has failed.
    Action<WebRequestChannel&, WebRequestError> onError;

    void callMethod(Ref<const IWebMethod> method, std::vector<Value> args,
                    WebRequest::ResultCallback resultCallback = {},
                    WebRequest::ErrorCallback errorCallback = {});

    /// Whether requests and replies are logged, without their secrets.
    void setTracing(bool tracing) { mTracing = tracing; }
    bool isStuck() const { return mState == State::UNSENT || mState == State::FAILED; }

    /// Ends the transfer and empties the queue, without a word to anyone.
    void reset();
    /// Sends the current call again.
    void retry();
    /// Drops the current call and goes on with the queue.
    void cancel();

protected:
    void setUp() override;

private:
    /// A new call moves the queue on from `UNSENT`, but not from `FAILED`.
    enum class State { IDLE, SENDING, UNSENT, FAILED };

    void dropCurrent();
    void checkQueue();
    void sendRequest();
    void onTransferFailed(const platform::ErrorEvent& event);
    void processResponse();
    /// With the status of the reply, if one came.
    void report(const Ref<const WebRequest>& request, const std::string& message, int status,
                const std::exception_ptr& cause = nullptr);

    Ref<platform::UrlLoader> mTransfer = make<platform::UrlLoader>();
    std::deque<Ref<const WebRequest>> mQueue;
    Ref<const WebRequest> mCurrent;
    State mState = State::IDLE;
    bool mTracing = false;
};

} // namespace brax
