#pragma once

#include "brax/actions/Action.hpp"
#include "brax/net/messaging/WebRequestError.hpp"

namespace brax {

/// A remote service whose methods are called by key. Results and failures come through the callbacks.
class IRPCService {
public:
    virtual ~IRPCService() = default;

    Action<IRPCService&> onConnect;
    /// A call without an error callback has failed.
    Action<IRPCService&, WebRequestError> onError;

    virtual void setTracing(bool tracing) = 0;
    virtual void connect() = 0;
    /// A key that the service lacks is an error. Replies may come in any order.
    virtual void callMethod(const std::string& key, WebRequest::ResultCallback resultCallback = {},
                            WebRequest::ErrorCallback errorCallback = {}, std::vector<Value> args = {}) = 0;
};

} // namespace brax
