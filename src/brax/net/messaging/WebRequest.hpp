#pragma once

#include "brax/net/messaging/IWebMethod.hpp"

namespace brax {

class WebRequestError;

/// One call of a web method. Either callback may be empty.
struct WebRequest {
    using ResultCallback = Callback<const std::vector<Value>&>;
    using ErrorCallback = Callback<const WebRequestError&>;

    Ref<const IWebMethod> method;
    std::vector<Value> args;
    ResultCallback resultCallback;
    ErrorCallback errorCallback;
};

} // namespace brax
