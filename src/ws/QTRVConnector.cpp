#include "ws/QTRVConnector.hpp"

#include "brax/diagnostics/Logger.hpp"

namespace ws {

using brax::Logger;
using brax::WebRequestError;

QTRVConnector::QTRVConnector(Ref<brax::WebService> service, bool tracing) : mService(std::move(service)) {
    mService->onError.addDelegate(this, [this](brax::IRPCService& source, const WebRequestError& error) {
        source.onError.removeDelegate(this);
        fail(error);
    });
    mService->setTracing(tracing);
    mService->connect();
}

void QTRVConnector::dispose() {
    mService->onError.removeDelegate(this);
    mService->disconnect();
}

void QTRVConnector::call(const std::string& key, std::vector<Value> args, ReplyCallback onReply,
                         Callback<> onFailed) {
    const auto onResults = [onReply](const std::vector<Value>& results) { onReply(results.at(0)); };
    const auto onFailure = [this, onFailed](const WebRequestError& error) {
        onFailed();
        fail(error);
    };
    mService->callMethod(key, {this, onResults}, {this, onFailure}, std::move(args));
}

void QTRVConnector::fail(const Error& error) {
    Logger::error(error.message(), std::to_string(error.errorID()));
    Logger::error(error.getStackTrace());
    showFailure();
    onError.trigger();
}

} // namespace ws
