#pragma once

#include "brax/net/messaging/WebRequestError.hpp"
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

    /// A number, or a text of decimal digits after an optional "-", as the platform may write one; none for
    /// anything else.
    static std::optional<double> numberIn(const Value& value);

protected:
    using ReplyCallback = Callback<const Value&>;
    using FailureCallback = Callback<const brax::WebRequestError&>;

    QTRVConnector(Ref<brax::WebService> service, bool tracing);

    /// `onFailed` runs before the failure is reported. An error status that brought a body fails a command
    /// method with the status as the id of the error's cause.
    void call(const std::string& key, std::vector<Value> args, ReplyCallback onReply,
              FailureCallback onFailed = {});
    void fail(const Error& error);
    /// What the player gets to see of a failure.
    virtual void showFailure() {}

private:
    Ref<brax::WebService> mService;
};

} // namespace ws
