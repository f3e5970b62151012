#pragma once

#include "brax/net/messaging/WebService.hpp"
#include "ws/QTRVMethod.hpp"

namespace ws {

/// The platform's methods for the token and for who is signed in.
class QTRVStatusService : public brax::WebService {
public:
    static constexpr const char* TOKEN = "POST /user/token";
    static constexpr const char* CONNECT = "POST /system/connect";

    explicit QTRVStatusService(const std::string& endpoint, int channelLimit = NO_LIMIT)
        : WebService(channelLimit) {
        registerMethod(TOKEN, QTRVMethod::json("POST", endpoint + "/user/token", {"default"}));
        registerMethod(CONNECT, QTRVMethod::json("POST", endpoint + "/system/connect", {"default"}));
    }
};

} // namespace ws
