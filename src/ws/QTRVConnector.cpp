/*
 * Gives the derived connectors a web service and one path for failures. A call hands the first
 * result of its reply to the caller; an error reaches fail, which logs it, lets the subclass show
 * it and triggers onError.
 */
#include "ws/QTRVConnector.hpp"

#include <charconv>

#include "brax/diagnostics/Logger.hpp"

namespace ws {

using brax::Logger;
using brax::WebRequestError;

QTRVConnector::QTRVConnector(Ref<brax::WebService> service, bool tracing) : mService(std::move(service)) {
    mService->onError.addDelegate(this, [this](brax::IRPCService& source, const WebRequestError& error) {
        // The delegate takes itself off first, so this path reports one error at most.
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

std::optional<double> QTRVConnector::numberIn(const Value& value) {
    if (value.isNumber()) return value.toNumber();
    if (!value.isString()) return std::nullopt;
    const std::string& text = value.toString();
    const char* end = text.data() + text.size();
    // from_chars alone would also take "1.5", "1e3" or "inf". The check lets "12" and "-3"
    // through, and turns away an empty text, "-" and "+4".
    const bool isDecimal = !text.empty() && std::isdigit(static_cast<unsigned char>(text.back())) &&
                           std::all_of(text.begin() + (text.front() == '-'), text.end(),
                                       [](unsigned char c) { return std::isdigit(c); });
    double number = 0;
    if (!isDecimal || std::from_chars(text.data(), end, number).ptr != end) return std::nullopt;
    return number;
}

void QTRVConnector::call(const std::string& key, std::vector<Value> args, ReplyCallback onReply,
                         FailureCallback onFailed) {
    const auto onResults = [onReply](const std::vector<Value>& results) { onReply(results.at(0)); };
    const auto onFailure = [this, onFailed](const WebRequestError& error) {
        // The caller's clean-up comes first, so that listeners of onError find it done, as with
        // the save connector's endUpload.
        onFailed(error);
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
