#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// Finds the entries of a table that keeps them in the order of insertion.
class KeyIndex {
public:
    std::optional<std::size_t> find(std::string_view key) const;

    /// Enters a new key after all the others.
    void append(std::string_view key);
    /// The keys behind it move up.
    void erase(std::string_view key);

private:
    std::map<std::string, std::size_t, std::less<>> mPositions;
};

} // namespace platform
