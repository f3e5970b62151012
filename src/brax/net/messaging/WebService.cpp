/*
 * Hands each call to a channel and moves the channels between mActive and mFree. allocChannel
 * picks one and puts it last in mActive; when its queue has run empty, its onComplete leads to
 * freeChannel, which makes it available again. Errors of calls without an error callback are
 * passed on through the service's onError.
 */
#include "brax/net/messaging/WebService.hpp"

#include "brax/diagnostics/Diagnostics.hpp"
#include "brax/net/messaging/WebRequestChannel.hpp"

namespace brax {

WebService::WebService(int channelLimit) : mChannelLimit(channelLimit) {
    // At the limit allocChannel reads mActive.front(), which needs at least one active channel.
    Diagnostics::assertFatal(channelLimit > 0, "Max threads must be > 0");
}

void WebService::setTracing(bool tracing) {
    mTracing = tracing;
    for (const auto& channel : mFree) channel->setTracing(tracing);
    for (const auto& channel : mActive) channel->setTracing(tracing);
}

void WebService::connect() {
    mIsConnected = true;
    onConnect.trigger(*this);
}

void WebService::disconnect() {
    for (const auto& channel : std::exchange(mActive, {})) channel->reset();
    mFree.clear();
    mIsConnected = false;
}

void WebService::callMethod(const std::string& key, WebRequest::ResultCallback resultCallback,
                            WebRequest::ErrorCallback errorCallback, std::vector<Value> args) {
    const auto method = mMethods.find(key);
    if (method == mMethods.end()) Diagnostics::fail("Method " + key + " not found.");
    allocChannel()->callMethod(method->second, std::move(args), std::move(resultCallback),
                               std::move(errorCallback));
}

Ref<WebRequestChannel> WebService::allocChannel() {
    // Behind a failed call the new one would wait for ever.
    if (isAtLimit() && mActive.front()->isStuck()) Ref(mActive.front())->cancel();

    Ref<WebRequestChannel> channel;
    // Looked at after the cancel above, which may have put a channel here by way of onComplete.
    if (!mFree.empty()) {
        channel = mFree.back();
        mFree.pop_back();
    } else if (isAtLimit()) {
        // Taking the first and putting it last spreads the waiting calls: with a limit of 2 and A,
        // B active, the third call waits on A and the fourth on B.
        channel = mActive.front();
        mActive.erase(mActive.begin());
    } else {
        channel = newChannel();
    }
    mActive.push_back(channel);
    return channel;
}

Ref<WebRequestChannel> WebService::newChannel() {
    auto channel = make<WebRequestChannel>();
    channel->setTracing(mTracing);
    channel->onComplete.addDelegate(this, &WebService::freeChannel);
    channel->onError.addDelegate(
        this, [this](WebRequestChannel&, const WebRequestError& error) { onError.trigger(*this, error); });
    return channel;
}

void WebService::freeChannel(WebRequestChannel& channel) {
    const auto freed = refTo(&channel);
    // A channel that disconnect has already taken out does not go back into the pool.
    if (std::erase(mActive, freed) == 0) return;
    channel.reset();
    mFree.push_back(freed);
    if (mActive.empty()) onComplete.trigger(*this);
}

} // namespace brax
