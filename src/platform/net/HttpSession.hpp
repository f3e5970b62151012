#pragma once

#include <curl/curl.h>

#include "platform/core/Callback.hpp"

namespace platform {

/// What the HTTP exchanges of one run share: the cookies. It moves the exchanges on at
/// every turn of the loop. A program that sends no request never makes one.
class HttpSession final : public Object {
public:
    HttpSession();
    HttpSession(const HttpSession&) = delete;
    HttpSession& operator=(const HttpSession&) = delete;
    ~HttpSession() override;

    void start(CURL* handle, Callback<CURLcode> onEnd);
    /// Does nothing for a handle that is not running.
    void stop(CURL* handle);

private:
    void poll();

    CURLM* mMulti = nullptr;
    CURLSH* mCookies = nullptr;
    std::map<CURL*, Callback<CURLcode>> mRunning;
};

} // namespace platform
