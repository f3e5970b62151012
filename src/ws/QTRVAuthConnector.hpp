#pragma once

#include "ws/QTRVStatusConnector.hpp"

namespace ws {

/// Signs a player in and out. The user and the token that it gets are kept by the status connector.
class QTRVAuthConnector : public QTRVConnector {
public:
    explicit QTRVAuthConnector(Ref<QTRVStatusConnector> status);

    /// The platform has answered a login; `isLoggedIn` tells how.
    brax::Action<> onLoggedIn;
    /// An accepted login has got its new token: the player is signed in.
    brax::Action<> onAuthorized;
    brax::Action<> onLoggedOut;

    /// The texts of the login. The password is forgotten as soon as it is sent, or cannot be.
    std::string userStr;
    std::string passStr;
    bool isLoggedIn = false;

    bool isConnected() const { return mStatus->isConnected; }
    bool isAnonymous() const { return mStatus->isAnonymous; }
    const Value& user() const { return mStatus->user; }

    void initialize() {}
    /// Connects first, if need be.
    void login(std::string name, std::string password);
    void logout();

private:
    void continueLogin();
    void connectForLogin();
    void stopAwaitingConnection();
    void onLoginReply(const Value& reply);
    void endSession(Callback<> onEnded, Callback<> afterToken);
    void refreshToken(Callback<> then);
    void giveUp();
    void showFailure() override;

    Ref<QTRVStatusConnector> mStatus;
    /// Only the latest token call counts.
    int mTokenCalls = 0;
};

} // namespace ws
