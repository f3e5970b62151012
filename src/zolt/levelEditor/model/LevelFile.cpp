/*
 * Saves a level by joining the components' ids in list order, so a change to a component must
 * reach its `id` to be saved.
 */
#include "zolt/levelEditor/model/LevelFile.hpp"

#include "platform/data/Strings.hpp"

namespace zolt {

namespace {

constexpr std::string_view ENTRY_SEPARATOR(&LevelEntry::ENTRY_SEPARATOR, 1);

} // namespace

std::string LevelFile::write(const Components& components) {
    std::vector<std::string> entries;
    for (const auto& component : components) entries.push_back(component->id);
    return platform::join(entries, ENTRY_SEPARATOR);
}

} // namespace zolt
