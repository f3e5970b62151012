#pragma once

#include "brax/net/messaging/IWebMethod.hpp"
#include "brax/net/messaging/MimeType.hpp"
#include "brax/net/messaging/http/HTTPMethod.hpp"

namespace brax {

/// A web method that sends its arguments as form variables, and reads the reply as text or JSON.
class HTTPQueryMethod : public IWebMethod {
public:
    HTTPQueryMethod(std::string endpoint, std::vector<std::string> parameterNames,
                    std::string verb = HTTPMethod::GET, std::string responseType = MimeType::TEXT)
        : mEndpoint(std::move(endpoint)),
          mParameterNames(std::move(parameterNames)),
          mVerb(std::move(verb)),
          mResponseType(std::move(responseType)) {}

    platform::UrlRequest buildRequest(const std::vector<Value>& args) const override;
    std::vector<Value> processResponse(const platform::UrlLoader& transfer) const override;
    std::string dataFormat() const override { return "text"; }

protected:
    /// The parameters' names with their arguments, without those that are missing or null.
    std::vector<Value::Member> namedArguments(const std::vector<Value>& args) const;

    std::string mEndpoint;
    std::vector<std::string> mParameterNames;
    std::string mVerb;
    std::string mResponseType;
};

} // namespace brax
