/*
 * Registers login and logout under keys, which callers pass to QTRVConnector::call with their
 * arguments in order.
 */
#pragma once

#include "brax/net/messaging/WebService.hpp"
#include "ws/QTRVMethod.hpp"

namespace ws {

/// The platform's methods for signing in and out.
class QTRVAuthService : public brax::WebService {
public:
    static constexpr const char* LOGIN = "POST /user/login";
    static constexpr const char* LOGOUT = "POST /user/logout";

    explicit QTRVAuthService(const std::string& endpoint, int channelLimit = NO_LIMIT)
        : WebService(channelLimit) {
        // The names pair with the arguments by position; the token that callers append has no name
        // here and travels as a header.
        registerMethod(LOGIN,
                       QTRVMethod::json("POST", endpoint + "/user/login_with_email", {"email", "password"}));
        registerMethod(LOGOUT, QTRVMethod::command("POST", endpoint + "/user/logout", {"default"}));
    }
};

} // namespace ws
