#include "zolt/levelEditor/model/LevelFile.hpp"

#include <utility>

#include "platform/data/Strings.hpp"
#include "zolt/levelEditor/model/Layers.hpp"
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

/// Why the editor cannot show the entry; empty when it can. Its type and cell are known.
std::string faultOf(const LevelEntry& entry) {
    const std::string type = entry.type();
    if (entry.fieldCount() < fieldsOf(entry)) return "it has too few fields";
    if (hasColor(type) &&
        (entry.extra() < Swatches::NO_COLOR || entry.extra() >= std::ssize(Swatches::COLORS)))
        return "it has no such colour";
    if (entry.layer() < 0 || entry.layer() >= Layers::COUNT) return "it has no such layer";
    return RoomArt::hasShared(entry.art()) ? "" : "it has no such art";
}

} // namespace

LevelReading LevelFile::read(std::string_view text) {
    bool hasStart = false;
    return LevelEntry::readAll(text, [&](const LevelEntry& entry) -> std::string {
        std::string fault = faultOf(entry);
        // The start tool moves the one start that there is.
        if (fault.empty() && entry.type() == ComponentTypes::AVATAR && std::exchange(hasStart, true))
            fault = "the level has a start already";
        return fault;
    });
}

std::string LevelFile::write(const Components& components) {
    std::vector<std::string> entries;
    for (const auto& component : components) entries.push_back(component->id);
    return platform::join(entries, ENTRY_SEPARATOR);
}

} // namespace zolt
