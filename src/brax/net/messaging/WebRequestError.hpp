#pragma once

#include "brax/net/messaging/WebRequest.hpp"
#include "brax/util/AdvancedError.hpp"

namespace brax {

class WebRequestChannel;

/// Why a call of a web method has failed.
class WebRequestError : public AdvancedError {
public:
    WebRequestError(Weak<WebRequestChannel> channel, Ref<const WebRequest> request,
                    const std::string& message = "", int id = 0, const std::exception_ptr& cause = nullptr,
                    int status = 0)
        : AdvancedError(message, id, cause),
          mChannel(std::move(channel)),
          mRequest(std::move(request)),
          mStatus(status) {}

    /// Null once the channel is gone.
    Ref<WebRequestChannel> channel() const { return mChannel.lock(); }
    const WebRequest& request() const { return *mRequest; }
    /// The HTTP status of the reply that the call failed on, whether it brought a body or not; 0 when no
    /// reply came.
    int status() const { return mStatus; }

private:
    Weak<WebRequestChannel> mChannel;
    Ref<const WebRequest> mRequest;
    int mStatus;
};

} // namespace brax
