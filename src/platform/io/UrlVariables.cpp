/*
 * Parses and writes form variables, kept as a list that is searched from the front. Parsing goes
 * through set(), so a repeated name keeps its first place and takes its last value: "a=1&b=2&a=3"
 * is written back as "a=3&b=2".
 */
#include "platform/io/UrlVariables.hpp"

#include <algorithm>

#include "platform/io/Url.hpp"

namespace platform {

UrlVariables::UrlVariables(std::string_view encoded) {
    while (!encoded.empty()) {
        std::string pair(encoded.substr(0, encoded.find('&')));
        // The last pair has no "&" after it; the minimum keeps the cut within the text.
        encoded.remove_prefix(std::min(pair.size() + 1, encoded.size()));
        if (pair.empty()) continue;
        // Comes before decoding, so that an escaped "%2B" remains a plus.
        std::ranges::replace(pair, '+', ' ');
        const std::size_t equals = pair.find('=');
        set(decodeUrlPart(pair.substr(0, equals)),
            equals == std::string::npos ? "" : decodeUrlPart(pair.substr(equals + 1)));
    }
}

// The pointer lasts until a new name is added, which may move the pairs.
const std::string* UrlVariables::find(std::string_view name) const {
    const auto found = std::ranges::find(mPairs, name, &Pair::first);
    return found == mPairs.end() ? nullptr : &found->second;
}

void UrlVariables::set(const std::string& name, std::string value) {
    const auto found = std::ranges::find(mPairs, name, &Pair::first);
    if (found == mPairs.end())
        mPairs.emplace_back(name, std::move(value));
    else
        found->second = std::move(value);
}

std::string UrlVariables::toString() const {
    std::string encoded;
    for (const auto& [name, value] : mPairs)
        encoded += (encoded.empty() ? "" : "&") + encodeUrlPart(name) + "=" + encodeUrlPart(value);
    return encoded;
}

} // namespace platform
