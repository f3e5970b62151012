/*
 * Signs the run in with two chained requests: one fetches a token, the next sends it and learns
 * who the user is. `initialize` starts the chain and each reply handler takes the next step, so
 * `onConnected` fires only after the user has been accepted. The status bar shows the progress
 * when there is a stage.
 */
#include "ws/QTRVStatusConnector.hpp"

#include "brax/diagnostics/Logger.hpp"
#include "ws/QTRVStatus.hpp"
#include "ws/QTRVStatusService.hpp"
#include "ws/ui/controls/StatusBar.hpp"

namespace ws {

// The base class is built before the members, so it reads `config.endpoint` while the parameter is
// still whole; the move comes after.
QTRVStatusConnector::QTRVStatusConnector(QTRVConfig config, platform::Stage* stage,
                                         Ref<brax::WebService> service)
    : QTRVConnector(service ? service : make<QTRVStatusService>(config.endpoint), config.tracing),
      config(std::move(config)),
      mStage(refTo(stage)),
      mBar(stage ? make<StatusBar>() : nullptr) {}

void QTRVStatusConnector::initialize() {
    if (!config.enabled)
        return brax::Logger::debug("Connector not enabled. Please check your configuration.",
                                   "QTRVStatusConnector");
    setStatus(QTRVStatus::CONNECTING);
    getToken({this, &QTRVStatusConnector::connect});
}

void QTRVStatusConnector::getToken(ReplyCallback onReply, FailureCallback onFailed) {
    call(QTRVStatusService::TOKEN, {QTRVMethod::NO_ARGUMENT}, std::move(onReply), std::move(onFailed));
}

void QTRVStatusConnector::connect(const Value& tokenReply) {
    updateToken(tokenReply);
    call(QTRVStatusService::CONNECT, {QTRVMethod::NO_ARGUMENT, token},
         {this, &QTRVStatusConnector::onConnectReply});
}

void QTRVStatusConnector::onConnectReply(const Value& reply) {
    // Comes before the reply is checked, so that a status set for a rejected user is not wiped.
    clearStatus();
    try {
        updateUser(reply);
    } catch (const Error& error) {
        return fail(error);
    }
    // Set before the trigger, so that listeners already find it true.
    isConnected = true;
    onConnected.trigger();
}

void QTRVStatusConnector::updateToken(const Value& reply) {
    if (const Value sent = reply.get("token"); sent.isString() && sent.toBoolean()) token = sent;
}

void QTRVStatusConnector::updateUser(const Value& reply) {
    if (const Value sent = reply.get("user"); sent.isObject()) {
        // Folded into range, another's id would give this player that one's records.
        if (!idOf(sent)) throw Error("The platform's user id is no 32-bit whole number.");
        user = sent;
    }
    isAnonymous = userId() == 0;
}

std::optional<int> QTRVStatusConnector::idOf(const Value& user) {
    if (user.isNull()) return 0;
    const std::optional<double> number = numberIn(user.get("uid"));
    // The range is tested before the cast, which is undefined for a double that does not fit an
    // int. 2147483648 fails the range and 7.5 differs from its truncation 7, so both give none.
    if (!number || !(*number >= INT32_MIN && *number <= INT32_MAX) || *number != std::trunc(*number))
        return std::nullopt;
    return static_cast<int>(*number);
}

void QTRVStatusConnector::setStatus(const std::string& text) {
    // The bar is made whenever a stage is given, so a stage that locks means `mBar` is set.
    if (const auto stage = mStage.lock()) mBar->show(*stage, text);
}

void QTRVStatusConnector::clearStatus() {
    if (mBar) mBar->removeFromParent();
}

std::string QTRVStatusConnector::status() const {
    return mBar && mBar->parent() ? mBar->text() : "";
}

void QTRVStatusConnector::showFailure() {
    setStatus(QTRVStatus::CONNECTION_ERROR);
}

} // namespace ws
