#pragma once

#include "brax/net/messaging/http/HTTPQueryMethod.hpp"
#include "ws/Base.hpp"

namespace ws {

/// A method of the platform. Its arguments travel as one JSON object, and also fill the path's ":name"
/// tokens. An argument beyond the parameters is the platform token. A PUT goes as a POST that names the real
/// verb.
class QTRVMethod : public brax::HTTPQueryMethod {
public:
    using HTTPQueryMethod::HTTPQueryMethod;

    /// What a method without parameters is sent, under the name "default".
    static constexpr const char* NO_ARGUMENT = "foo";

    /// A method that is answered in JSON, as all of the platform's are.
    static Ref<QTRVMethod> json(std::string verb, std::string url, std::vector<std::string> parameterNames);
    /// A method whose reply says nothing but that the call was taken. An error status fails it, whatever the
    /// body that comes with it; the error that it throws then has the status for its id.
    static Ref<QTRVMethod> command(std::string verb, std::string url,
                                   std::vector<std::string> parameterNames);

    platform::UrlRequest buildRequest(const std::vector<Value>& args) const override;
    std::vector<Value> processResponse(const platform::UrlLoader& transfer) const override;

private:
    bool mIsRefusalFailure = false;
};

} // namespace ws
