#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// Form variables: names with values, in the order in which they were first set.
class UrlVariables {
public:
    UrlVariables() = default;
    /// Reads URL-encoded name=value pairs joined by "&".
    explicit UrlVariables(std::string_view encoded);

    bool empty() const { return mPairs.empty(); }
    /// Null for a name that is not set.
    const std::string* find(std::string_view name) const;
    void set(const std::string& name, std::string value);

    /// The encoded form.
    std::string toString() const;

    friend bool operator==(const UrlVariables&, const UrlVariables&) = default;

private:
    using Pair = std::pair<std::string, std::string>;

    std::vector<Pair> mPairs;
};

} // namespace platform
