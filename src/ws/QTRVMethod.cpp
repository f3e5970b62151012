/*
 * Turns a call's arguments into an HTTP request and judges the answer. Arguments are paired with
 * the parameter names, and each value goes both into the JSON body and into the path's tokens. A
 * command differs from other methods only in the answer: an error status fails it before the base
 * class handles the body.
 */
#include "ws/QTRVMethod.hpp"

#include "brax/util/StringUtils.hpp"
#include "platform/data/Json.hpp"
#include "platform/io/Url.hpp"
#include "platform/io/UrlLoader.hpp"

namespace ws {

using brax::HTTPMethod;
using brax::MimeType;

Ref<QTRVMethod> QTRVMethod::json(std::string verb, std::string url, std::vector<std::string> parameterNames) {
    return make<QTRVMethod>(std::move(url), std::move(parameterNames), std::move(verb), MimeType::JSON);
}

Ref<QTRVMethod> QTRVMethod::command(std::string verb, std::string url,
                                    std::vector<std::string> parameterNames) {
    const auto method = json(std::move(verb), std::move(url), std::move(parameterNames));
    method->mIsRefusalFailure = true;
    return method;
}

platform::UrlRequest QTRVMethod::buildRequest(const std::vector<Value>& args) const {
    const Value data = Value::object();
    const Value pathTokens = Value::object();
    for (const auto& [name, value] : namedArguments(args)) {
        data.set(name, value);
        // Only the path's copy is encoded, since a slash in a value would otherwise split the
        // path; the body keeps the value as it is.
        pathTokens.set(name, platform::encodeUrlPart(value.toString()));
    }

    platform::UrlRequest request{.url = brax::StringUtils::replaceTokens(mEndpoint, pathTokens, ":", ""),
                                 .method = mVerb,
                                 .headers = {{"Content-type", MimeType::JSON}},
                                 .body = platform::Json::stringify(data),
                                 .contentType = MimeType::JSON};
    if (mVerb == HTTPMethod::PUT) {
        request.method = HTTPMethod::POST;
        request.headers.push_back({"X-HTTP-Method-Override", HTTPMethod::PUT});
    }
    // Login has two names, so a third argument is taken for the token. A null one adds no header.
    if (args.size() > mParameterNames.size() && !args.back().isNull())
        request.headers.push_back({"X-CSRF-Token", args.back().toString()});
    return request;
}

std::vector<Value> QTRVMethod::processResponse(const platform::UrlLoader& transfer) const {
    // A transfer that has not completed has brought the body of an error status.
    if (mIsRefusalFailure && !transfer.isComplete())
        throw Error("The platform refused the call.", transfer.status());
    // Without the command flag, the body of an error status is processed like that of any other
    // reply.
    return HTTPQueryMethod::processResponse(transfer);
}

} // namespace ws
