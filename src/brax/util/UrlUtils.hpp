#pragma once

#include <map>
#include <string>
#include <string_view>

namespace brax {

/// Cuts and tests URLs and paths.
class UrlUtils {
public:
    UrlUtils() = delete;

    /// With "/" for every backslash.
    static std::string canonicalize(std::string_view url);
    /// What stands before the last "/", without the query; empty when there is no "/".
    static std::string getParent(std::string_view url);
    /// What stands after the last "/", without the query.
    static std::string getName(std::string_view url);
    /// Whether ":/" occurs exactly once.
    static bool isAbsoluteUrl(std::string_view url);
    /// With its port; empty without a scheme.
    static std::string getHost(std::string_view url);
    /// The values have "%XX" and "%uXXXX" decoded; "+" stays.
    static std::map<std::string, std::string> getQueryParams(std::string_view url);
};

} // namespace brax
