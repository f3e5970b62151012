#include "ws/QTRVMethod.hpp"

#include "brax/util/StringUtils.hpp"
#include "platform/data/Json.hpp"
#include "platform/io/Url.hpp"

namespace ws {

using brax::HTTPMethod;
using brax::MimeType;

Ref<QTRVMethod> QTRVMethod::json(std::string verb, std::string url, std::vector<std::string> parameterNames) {
    return make<QTRVMethod>(std::move(url), std::move(parameterNames), std::move(verb), MimeType::JSON);
}

platform::UrlRequest QTRVMethod::buildRequest(const std::vector<Value>& args) const {
    const Value data = Value::object();
    const Value pathTokens = Value::object();
    for (const auto& [name, value] : namedArguments(args)) {
        data.set(name, value);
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
    if (args.size() > mParameterNames.size() && !args.back().isNull())
        request.headers.push_back({"X-CSRF-Token", args.back().toString()});
    return request;
}

} // namespace ws
