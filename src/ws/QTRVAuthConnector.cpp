/*
 * Signs the player in and out by chained calls, and keeps user and token in the shared status
 * connector. continueLogin is entered again after a connection has been made or an old session
 * ended, until it can send the login. Replies to login and logout are followed by a token refresh,
 * and only then is the sequence finished. Failures clear the password and trigger onError.
 */
#include "ws/QTRVAuthConnector.hpp"

#include "ws/QTRVAuthService.hpp"
#include "ws/QTRVStatus.hpp"

namespace ws {

// The base is initialised before mStatus, so the configuration is read while `status` still holds
// its reference.
QTRVAuthConnector::QTRVAuthConnector(Ref<QTRVStatusConnector> status)
    : QTRVConnector(make<QTRVAuthService>(status->config.endpoint), status->config.tracing),
      mStatus(std::move(status)) {}

void QTRVAuthConnector::login(std::string name, std::string password) {
    userStr = std::move(name);
    passStr = std::move(password);
    continueLogin();
}

void QTRVAuthConnector::continueLogin() {
    if (!isConnected()) return connectForLogin();
    mStatus->setStatus(QTRVStatus::LOGGING_IN);

    // A logout or a token refresh that failed has left someone signed in. With them there, a refused login
    // would pass for an accepted one, and the player would go on under another's name.
    if (mStatus->userId() != 0)
        return refreshToken({this, [this] { endSession({}, {this, &QTRVAuthConnector::continueLogin}); }});

    // The exchange empties passStr as the call is made, so the password does not wait here for the
    // reply.
    call(QTRVAuthService::LOGIN, {userStr, std::exchange(passStr, {}), mStatus->token},
         {this, &QTRVAuthConnector::onLoginReply});
}

void QTRVAuthConnector::connectForLogin() {
    if (!mStatus->config.enabled) return giveUp();
    mStatus->onConnected.addDelegate(this, [this] {
        stopAwaitingConnection();
        continueLogin();
    });
    mStatus->onError.addDelegate(this, [this] {
        stopAwaitingConnection();
        giveUp();
    });
    mStatus->initialize();
}

// Both go, whichever has fired: a later connection would otherwise resume this login again.
void QTRVAuthConnector::stopAwaitingConnection() {
    mStatus->onConnected.removeDelegate(this);
    mStatus->onError.removeDelegate(this);
}

void QTRVAuthConnector::onLoginReply(const Value& reply) {
    try {
        mStatus->updateUser(reply);
    } catch (const Error& error) {
        return fail(error);
    }
    // A reply alone does not mean success: a login that leaves the user anonymous triggers
    // onLoggedIn, but not onAuthorized.
    isLoggedIn = !isAnonymous();
    onLoggedIn.trigger();
    refreshToken({this, [this] {
                      mStatus->clearStatus();
                      if (isLoggedIn) onAuthorized.trigger();
                  }});
}

void QTRVAuthConnector::logout() {
    mStatus->setStatus(QTRVStatus::LOGGING_OUT);
    endSession({this, [this] { onLoggedOut.trigger(); }}, {mStatus.get(), &QTRVStatusConnector::clearStatus});
}

void QTRVAuthConnector::endSession(Callback<> onEnded, Callback<> afterToken) {
    const auto onReply = [this, onEnded, afterToken] {
        isLoggedIn = false;
        // Runs before the user is cleared, so listeners of onLoggedOut can still read who it was.
        onEnded();
        mStatus->user = nullptr;
        mStatus->isAnonymous = true;
        refreshToken(afterToken);
    };
    call(QTRVAuthService::LOGOUT, {QTRVMethod::NO_ARGUMENT, mStatus->token}, {this, onReply});
}

void QTRVAuthConnector::refreshToken(Callback<> then) {
    // With calls 1 and 2 under way, mTokenCalls is 2: reply 1 is dropped along with its `then`,
    // and only reply 2 sets the token.
    const auto onReply = [this, then, number = ++mTokenCalls](const Value& reply) {
        if (number != mTokenCalls) return;
        mStatus->updateToken(reply);
        then();
    };
    mStatus->getToken({this, onReply}, {this, &QTRVAuthConnector::giveUp});
}

void QTRVAuthConnector::giveUp() {
    showFailure();
    onError.trigger();
}

void QTRVAuthConnector::showFailure() {
    passStr.clear();
    mStatus->setStatus(QTRVStatus::CONNECTION_ERROR);
}

} // namespace ws
