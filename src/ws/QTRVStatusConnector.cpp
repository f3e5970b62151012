#include "ws/QTRVStatusConnector.hpp"

#include "brax/diagnostics/Logger.hpp"
#include "ws/QTRVStatus.hpp"
#include "ws/QTRVStatusService.hpp"
#include "ws/ui/controls/StatusBar.hpp"

namespace ws {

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

void QTRVStatusConnector::getToken(ReplyCallback onReply, Callback<> onFailed) {
    call(QTRVStatusService::TOKEN, {QTRVMethod::NO_ARGUMENT}, std::move(onReply), std::move(onFailed));
}

void QTRVStatusConnector::connect(const Value& tokenReply) {
    updateToken(tokenReply);
    call(QTRVStatusService::CONNECT, {QTRVMethod::NO_ARGUMENT, token},
         {this, &QTRVStatusConnector::onConnectReply});
}

void QTRVStatusConnector::onConnectReply(const Value& reply) {
    clearStatus();
    updateUser(reply);
    isConnected = true;
    onConnected.trigger();
}

void QTRVStatusConnector::updateToken(const Value& reply) {
    if (const Value sent = reply.get("token"); sent.isString() && sent.toBoolean()) token = sent;
}

void QTRVStatusConnector::updateUser(const Value& reply) {
    if (const Value sent = reply.get("user"); sent.isObject()) user = sent;
    isAnonymous = userId() == 0;
}

void QTRVStatusConnector::setStatus(const std::string& text) {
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
