#include "zolt/levelEditor/model/LevelFile.hpp"

#include <algorithm>

#include "platform/data/Strings.hpp"
#include "zolt/levelEditor/model/Layers.hpp"
#include "zolt/levelEditor/utils/BaseTileUtils.hpp"
#include "zolt/model/Swatches.hpp"
#include "zolt/utils/RoomArt.hpp"

namespace zolt {

namespace {

constexpr std::string_view ENTRY_SEPARATOR(&LevelEntry::ENTRY_SEPARATOR, 1);

bool hasColor(const std::string& type) {
    return type == ComponentTypes::FLAME_SWITCH || type == ComponentTypes::BURNER;
}

std::size_t fieldsOf(const LevelEntry& entry) {
    const std::string type = entry.type();
    if (type == ComponentTypes::PUDDLE) return 9;
    return entry.isWall() || hasColor(type) || type == ComponentTypes::DISPENSER ? 8 : 7;
}

/// Digits, after a "-" or not.
bool isWholeNumber(std::string_view text) {
    if (text.starts_with('-')) text.remove_prefix(1);
    return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

bool isReadable(const LevelEntry& entry) {
    const std::string type = entry.type();
    if (!ComponentTypes::isKnown(type) || entry.fieldCount() < fieldsOf(entry)) return false;
    if (!isWholeNumber(entry.field(1)) || !isWholeNumber(entry.field(2))) return false;
    if (hasColor(type) &&
        (entry.extra() < Swatches::NO_COLOR || entry.extra() >= std::ssize(Swatches::COLORS)))
        return false;
    if (entry.layer() < 0 || entry.layer() >= Layers::COUNT) return false;
    return BaseTileUtils::getBaseTileByGridIdx(entry.gridX(), entry.gridY()) &&
           RoomArt::hasShared(entry.art());
}

} // namespace

LevelFile LevelFile::read(std::string_view text) {
    LevelFile file;
    bool hasStart = false;
    for (const std::string& piece : platform::split(platform::trimmed(text), ENTRY_SEPARATOR)) {
        LevelEntry entry(piece);
        // The start tool moves the one start that there is.
        const bool isStart = entry.type() == ComponentTypes::AVATAR;
        if (isReadable(entry) && !(isStart && hasStart)) {
            hasStart = hasStart || isStart;
            file.entries.push_back(std::move(entry));
        } else {
            ++file.skipped;
        }
    }
    return file;
}

std::string LevelFile::write(const Components& components) {
    std::vector<std::string> entries;
    for (const auto& component : components) entries.push_back(component->id);
    return platform::join(entries, ENTRY_SEPARATOR);
}

} // namespace zolt
