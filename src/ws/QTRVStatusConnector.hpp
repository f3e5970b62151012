#pragma once

#include "ws/QTRVConfig.hpp"
#include "ws/QTRVConnector.hpp"

namespace platform {
class Stage;
}

namespace ws {

class StatusBar;

/// The state that all connectors share: the configuration, the token, the user and the status bar.
class QTRVStatusConnector : public QTRVConnector {
public:
    /// Without a stage no status is shown.
    explicit QTRVStatusConnector(QTRVConfig config, platform::Stage* stage = nullptr,
                                 Ref<brax::WebService> service = nullptr);

    brax::Action<> onConnected;

    QTRVConfig config;
    /// A text; null until the platform has sent one.
    Value token = nullptr;
    /// As the platform describes them: `uid`, `name`, `mail` and `roles`. May be null.
    Value user = nullptr;
    /// The platform has said that nobody is signed in.
    bool isAnonymous = false;
    bool isConnected = false;

    /// 0 without a user, and for an anonymous visitor.
    int userId() const { return idOf(user).value_or(0); }
    /// The `uid` of a user object, a number or a numeric text; none unless it is a 32-bit whole number. 0 for
    /// no user.
    static std::optional<int> idOf(const Value& user);

    /// Fetches a token and asks who is signed in. Raises nothing when the configuration is not enabled.
    void initialize();
    /// `onFailed` runs before this connector reports the failure.
    void getToken(ReplyCallback onReply, FailureCallback onFailed = {});
    /// Each keeps what it has when the reply holds nothing for it. A user whose id is not a 32-bit whole
    /// number is an error, and leaves the user as it was.
    void updateToken(const Value& reply);
    void updateUser(const Value& reply);

    void setStatus(const std::string& text);
    void clearStatus();
    /// Empty while none is shown.
    std::string status() const;

private:
    void connect(const Value& tokenReply);
    void onConnectReply(const Value& reply);
    void showFailure() override;

    Weak<platform::Stage> mStage;
    Ref<StatusBar> mBar;
};

} // namespace ws
