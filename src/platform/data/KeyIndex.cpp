/*
 * Maps each key to its position in a table kept elsewhere, holding the positions gapless from 0.
 */
#include "platform/data/KeyIndex.hpp"

namespace platform {

std::optional<std::size_t> KeyIndex::find(std::string_view key) const {
    const auto found = mPositions.find(key);
    return found == mPositions.end() ? std::nullopt : std::optional(found->second);
}

void KeyIndex::append(std::string_view key) {
    mPositions.emplace(key, mPositions.size());
}

void KeyIndex::erase(std::string_view key) {
    const auto found = mPositions.find(key);
    if (found == mPositions.end()) return;
    const std::size_t erased = found->second;
    mPositions.erase(found);
    // Closes the gap: erasing "a" from a, b, c moves b to 0 and c to 1.
    for (auto& [other, position] : mPositions)
        if (position > erased) --position;
}

} // namespace platform
