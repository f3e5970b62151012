/*
 * Writes requests and replies to the debug log with secret values masked. JSON is not parsed:
 * maskedMember searches for a quoted name, and endOfValue finds how much of the text after it to
 * replace. Text that is malformed or cut short can therefore be handled as well. Form variables
 * are looked up by name instead.
 */
#include "brax/net/messaging/WebTrace.hpp"

#include <fmt/format.h>

#include "brax/diagnostics/Logger.hpp"

namespace brax {

namespace {

constexpr const char* SECRET_NAMES[] = {"password", "token", "sessid"};
constexpr std::string_view SECRET_HEADER = "X-CSRF-Token";
constexpr std::string_view BLANKS = " \t\r\n";

/// Where the JSON value that starts at `at` ends.
std::size_t endOfValue(std::string_view json, std::size_t at) {
    int depth = 0;
    // Commas and brackets inside strings do not count, and a backslash skips the character after
    // it, so an escaped quote does not end the string.
    for (bool isQuoted = false; at < json.size(); ++at) {
        const char c = json[at];
        if (c == '"')
            isQuoted = !isQuoted;
        else if (isQuoted)
            at += c == '\\';
        else if (c == '[' || c == '{')
            ++depth;
        else if ((c == ']' || c == '}') ? depth-- == 0 : c == ',' && depth == 0)
            return at;
    }
    // A value that is cut short reaches to the end of the text, so all of it is masked.
    return json.size();
}

// The whole value is replaced, whatever its type: {"token": [1,2],"a":3} becomes
// {"token":"xxxxxxxx","a":3}.
std::string maskedMember(std::string_view json, std::string_view name) {
    const std::string key = fmt::format("\"{}\"", name);
    std::string result;
    for (std::size_t at; (at = json.find(key)) != json.npos;) {
        const std::size_t next = std::min(json.find_first_not_of(BLANKS, at + key.size()), json.size());
        // A quoted name without a colon after it is itself a value, as in {"kind":"token"}, and is
        // copied unchanged.
        const bool isMember = json.substr(next).starts_with(':');
        result += json.substr(0, next);
        if (isMember) result += fmt::format(":\"{}\"", WebTrace::MASK);
        json.remove_prefix(isMember ? endOfValue(json, next + 1) : next);
    }
    return result += json;
}

// Works on a copy of the variables, so the request that is sent keeps the real values.
std::string maskedForm(platform::UrlVariables variables) {
    for (const char* name : SECRET_NAMES)
        if (variables.find(name)) variables.set(name, WebTrace::MASK);
    return variables.toString();
}

} // namespace

std::string WebTrace::masked(std::string_view json) {
    std::string text(json);
    for (const char* name : SECRET_NAMES) text = maskedMember(text, name);
    return text;
}

void WebTrace::logRequest(const platform::UrlRequest& request) {
    Logger::debug("Sending:");
    Logger::debug("Content Type: " + request.contentType);
    Logger::debug("Url: " + request.url);
    Logger::debug("Data: " + (request.body.empty() ? maskedForm(request.variables) : masked(request.body)));
    Logger::debug("Digest: null");
    Logger::debug("Headers: ");
    for (const auto& [name, value] : request.headers)
        Logger::debug(name + ": " + (name == SECRET_HEADER ? MASK : value));
    Logger::debug("Method: " + request.method);
}

void WebTrace::logReply(const platform::UrlLoader& transfer, const std::string& dataFormat) {
    Logger::debug("Receiving:");
    Logger::debug(fmt::format("Size: {}", transfer.bytes().size()));
    Logger::debug("Data Format: " + dataFormat);
    Logger::debug("Data: " + masked(transfer.text()));
}

} // namespace brax
