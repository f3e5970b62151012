#include "platform/net/HttpExchange.hpp"

#include <fmt/format.h>

#include "platform/net/HttpSession.hpp"
#include "platform/runtime/Runtime.hpp"

namespace platform {

namespace {

/// The error does not quote the text, which may be a secret.
const std::string& oneLine(const std::string& text, std::string_view what) {
    if (std::ranges::any_of(text, [](unsigned char c) { return c < ' ' || c == 0x7F; }))
        throw Error(fmt::format("{} holds a line break or another control character", what));
    return text;
}

std::string urlWithQuery(const UrlRequest& request) {
    if (request.method != "GET" || request.variables.empty()) return request.url;
    return request.url + (request.url.find('?') == std::string::npos ? "?" : "&") +
           request.variables.toString();
}

std::size_t collect(const char* bytes, std::size_t, std::size_t count, void* target) {
    auto& body = *static_cast<std::string*>(target);
    if (body.size() + count > HttpExchange::MAX_REPLY_SIZE) return 0;
    body.append(bytes, count);
    return count;
}

} // namespace

/// The exchange as libcurl sees it.
struct HttpExchange::Wire {
    Ref<HttpSession> session = Runtime::current().httpSession();
    CURL* handle = curl_easy_init();
    curl_slist* headers = nullptr;
    std::string body;

    ~Wire() {
        session->stop(handle);
        curl_easy_cleanup(handle);
        curl_slist_free_all(headers);
    }

    template <class T>
    void set(CURLoption option, T value) {
        if (const CURLcode code = curl_easy_setopt(handle, option, value); code != CURLE_OK)
            throw Error(curl_easy_strerror(code));
    }

    void setRules() {
        set(CURLOPT_PROTOCOLS_STR, "http,https");
        set(CURLOPT_FOLLOWLOCATION, 0L);
        set(CURLOPT_SSL_VERIFYPEER, 1L);
        set(CURLOPT_SSL_VERIFYHOST, 2L);
        set(CURLOPT_PATH_AS_IS, 1L);
        // On a kept connection that turns out closed before any answer, libcurl would send the request again
        // by itself, though the server may have acted on it: a save or a report would arrive twice. Each
        // request has a connection of its own, which it closes.
        set(CURLOPT_FRESH_CONNECT, 1L);
        set(CURLOPT_FORBID_REUSE, 1L);
        // Otherwise giving up would wait for a name lookup that hangs.
        set(CURLOPT_QUICK_EXIT, 1L);
        // The folder of certificates is read as needed; the bundle would be parsed whole, within a frame.
        if (curl_version_info(CURLVERSION_NOW)->capath) set(CURLOPT_CAINFO, nullptr);
        set(CURLOPT_WRITEFUNCTION, &collect);
        set(CURLOPT_WRITEDATA, &body);
    }

    void setRequest(const UrlRequest& request) {
        set(CURLOPT_URL, oneLine(urlWithQuery(request), "The URL").c_str());
        if (request.method != "GET") {
            const std::string data = request.body.empty() ? request.variables.toString() : request.body;
            set(CURLOPT_CUSTOMREQUEST, oneLine(request.method, "The verb").c_str());
            set(CURLOPT_POSTFIELDSIZE, static_cast<long>(data.size()));
            set(CURLOPT_COPYPOSTFIELDS, data.c_str());
        }

        bool namesType = false;
        for (const UrlRequestHeader& header : request.headers) {
            addHeader(header);
            namesType |= curl_strequal(header.name.c_str(), "Content-Type") != 0;
        }
        if (!namesType && !request.contentType.empty()) addHeader({"Content-Type", request.contentType});
        set(CURLOPT_HTTPHEADER, headers);
    }

    void addHeader(const UrlRequestHeader& header) {
        const std::string line = oneLine(header.name, "A header's name") + ": " +
                                 oneLine(header.value, "The header " + header.name);
        headers = curl_slist_append(headers, line.c_str());
    }

    Outcome outcome(CURLcode result) {
        if (result == CURLE_WRITE_ERROR) return {.failure = "The reply is too large"};
        if (result != CURLE_OK) return {.failure = curl_easy_strerror(result)};
        long status = 0;
        curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
        const int code = static_cast<int>(status);
        if (status < 300) return {.body = std::move(body), .status = code};
        if (status < 400)
            return {.failure = fmt::format("A redirect ({}) is not followed", status), .status = code};
        return {std::move(body), fmt::format("The server answered with the status {}", status), code};
    }
};

HttpExchange::HttpExchange(const UrlRequest& request, Callback<Outcome> onEnd)
    : mWire(std::make_unique<Wire>()), mOnEnd(std::move(onEnd)) {
    mWire->setRules();
    mWire->setRequest(request);
}

HttpExchange::~HttpExchange() = default;

void HttpExchange::setUp() {
    mWire->session->start(mWire->handle, {this, [this](CURLcode result) { finish(mWire->outcome(result)); }});
    Runtime::current().postAfter(TIME_LIMIT_MS, this,
                                 [this] { finish({.failure = "The server did not answer in time"}); });
}

void HttpExchange::finish(Outcome outcome) {
    mWire.reset();
    std::exchange(mOnEnd, {})(std::move(outcome));
}

} // namespace platform
