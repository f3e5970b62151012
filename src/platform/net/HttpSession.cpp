/*
 * Drives the running libcurl transfers from the runtime's loop, without blocking. A handle is in
 * mRunning exactly while it is attached to the multi handle, and the poller is registered only
 * while there is such a handle.
 */
#include "platform/net/HttpSession.hpp"

#include "platform/runtime/Runtime.hpp"

namespace platform {

const Ref<HttpSession>& Runtime::httpSession() {
    if (!mHttpSession) mHttpSession = make<HttpSession>();
    return mHttpSession;
}

HttpSession::HttpSession() {
    // Runs once per process; the stored result makes each later session fail as the first did.
    static const CURLcode sStarted = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (sStarted != CURLE_OK) throw Error(curl_easy_strerror(sStarted));
    mMulti = curl_multi_init();
    mCookies = curl_share_init();
    curl_share_setopt(mCookies, CURLSHOPT_SHARE, CURL_LOCK_DATA_COOKIE);
}

HttpSession::~HttpSession() {
    curl_multi_cleanup(mMulti);
    curl_share_cleanup(mCookies);
}

void HttpSession::start(CURL* handle, Callback<CURLcode> onEnd) {
    curl_easy_setopt(handle, CURLOPT_SHARE, mCookies);
    // The empty name switches cookies on without a file.
    curl_easy_setopt(handle, CURLOPT_COOKIEFILE, "");
    if (const CURLMcode code = curl_multi_add_handle(mMulti, handle); code != CURLM_OK)
        throw Error(curl_multi_strerror(code));
    if (mRunning.empty()) Runtime::current().addPoller(this, &HttpSession::poll);
    mRunning[handle] = std::move(onEnd);
}

void HttpSession::stop(CURL* handle) {
    // Lets an exchange stop its handle on destruction even if it never started or has already
    // ended.
    if (!mRunning.erase(handle)) return;
    curl_multi_remove_handle(mMulti, handle);
    if (mRunning.empty() && Runtime::exists()) Runtime::current().removePoller(this);
}

void HttpSession::poll() {
    int count = 0;
    curl_multi_perform(mMulti, &count);
    while (const CURLMsg* message = curl_multi_info_read(mMulti, &count)) {
        // Read before stop(), since removing the handle invalidates the message. The callback is
        // copied for the same reason: stop() erases its entry, and the callback may destroy the
        // exchange.
        const CURLcode result = message->data.result;
        const auto onEnd = mRunning.at(message->easy_handle);
        stop(message->easy_handle);
        onEnd(result);
    }
}

} // namespace platform
