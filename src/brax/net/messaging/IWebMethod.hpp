#pragma once

#include "brax/Base.hpp"
#include "platform/data/Value.hpp"
#include "platform/io/UrlRequest.hpp"

namespace platform {
class UrlLoader;
}

namespace brax {

/// One method of a web service: it knows what a call sends and how the reply is read.
class IWebMethod {
public:
    virtual ~IWebMethod() = default;

    virtual platform::UrlRequest buildRequest(const std::vector<Value>& args) const = 0;
    /// The results in a finished transfer. A reply that does not decode is an error.
    virtual std::vector<Value> processResponse(const platform::UrlLoader& transfer) const = 0;
    /// How the reply is read: "text".
    virtual std::string dataFormat() const = 0;
};

} // namespace brax
