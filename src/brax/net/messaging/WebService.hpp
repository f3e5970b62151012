#pragma once

#include <limits>

#include "brax/net/messaging/IRPCService.hpp"

namespace brax {

/// A table of web methods and a pool of channels. Each call has a channel to itself until the limit is
/// reached; then it waits on the oldest.
class WebService : public Object, public IRPCService {
public:
    static constexpr int NO_LIMIT = std::numeric_limits<int>::max();

    explicit WebService(int channelLimit = NO_LIMIT);

    /// The last active channel has finished.
    Action<WebService&> onComplete;

    void setTracing(bool tracing) override;
    /// Sends nothing.
    void connect() override;
    /// Drops every call; their callbacks never run.
    void disconnect();
    void callMethod(const std::string& key, WebRequest::ResultCallback resultCallback = {},
                    WebRequest::ErrorCallback errorCallback = {}, std::vector<Value> args = {}) override;

    bool isConnected() const { return mIsConnected; }
    bool isActive() const { return !mActive.empty(); }
    bool isIdle() const { return mActive.empty(); }

protected:
    void registerMethod(const std::string& key, Ref<const IWebMethod> method) {
        mMethods[key] = std::move(method);
    }

private:
    bool isAtLimit() const { return std::cmp_greater_equal(mActive.size(), mChannelLimit); }
    Ref<WebRequestChannel> allocChannel();
    Ref<WebRequestChannel> newChannel();
    void freeChannel(WebRequestChannel& channel);

    int mChannelLimit;
    bool mTracing = false;
    bool mIsConnected = false;
    std::map<std::string, Ref<const IWebMethod>> mMethods;
    /// The one freed last is at the back.
    std::vector<Ref<WebRequestChannel>> mFree;
    /// The oldest first.
    std::vector<Ref<WebRequestChannel>> mActive;
};

} // namespace brax
