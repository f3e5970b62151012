/*
 * Pairs positional arguments with the parameter names given at construction, sends the pairs as
 * form variables and turns the loaded text into a single result value.
 */
#include "brax/net/messaging/http/HTTPQueryMethod.hpp"

#include "platform/data/Json.hpp"
#include "platform/io/UrlLoader.hpp"

namespace brax {

std::vector<Value::Member> HTTPQueryMethod::namedArguments(const std::vector<Value>& args) const {
    std::vector<Value::Member> named;
    // The shorter list ends the pairing and nulls are skipped: names a, b, c with arguments 1,
    // null send only a=1, and arguments beyond the names are dropped without an error.
    for (std::size_t i = 0; i < std::min(args.size(), mParameterNames.size()); ++i)
        if (!args[i].isNull()) named.emplace_back(mParameterNames[i], args[i]);
    return named;
}

platform::UrlRequest HTTPQueryMethod::buildRequest(const std::vector<Value>& args) const {
    platform::UrlRequest request{
        .url = mEndpoint, .method = mVerb, .contentType = "application/x-www-form-urlencoded"};
    for (const auto& [name, value] : namedArguments(args)) request.variables.set(name, value.toString());
    return request;
}

std::vector<Value> HTTPQueryMethod::processResponse(const platform::UrlLoader& transfer) const {
    if (mResponseType == MimeType::TEXT) return {transfer.text()};
    if (mResponseType == MimeType::JSON) return {platform::Json::parse(transfer.text())};
    throw Error("Unknown mime type: " + mResponseType);
}

} // namespace brax
