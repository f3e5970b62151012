#pragma once

#include "brax/net/messaging/WebService.hpp"
#include "ws/Base.hpp"

namespace ws {

/// What the connectors have in common: a web service of their own, and the way a failure is reported.
class QTRVConnector : public Object, public brax::IDisposable {
public:
    /// A request has failed, and has been logged.
    brax::Action<> onError;

    /// Drops the calls that are under way.
    void dispose() override;

protected:
    using ReplyCallback = Callback<const Value&>;

    QTRVConnector(Ref<brax::WebService> service, bool tracing);

    /// `onFailed` runs before the failure is reported.
    void call(const std::string& key, std::vector<Value> args, ReplyCallback onReply,
              Callback<> onFailed = {});
    void fail(const Error& error);
    /// What the player gets to see of a failure.
    virtual void showFailure() {}

private:
    Ref<brax::WebService> mService;
};

} // namespace ws
