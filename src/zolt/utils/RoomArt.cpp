/*
 * Checks symbol names before they become part of a content id, and places mask pieces in a room.
 */
#include "zolt/utils/RoomArt.hpp"

#include <cctype>

namespace zolt {

bool RoomArt::hasShared(const std::string& symbol) {
    // Brackets or dots would turn the content id into another.
    const auto isPlain = [](unsigned char character) { return std::isalnum(character) != 0; };
    return !symbol.empty() && std::ranges::all_of(symbol, isPlain) &&
           brax::ContentManager::hasContent("shared/Art(" + symbol + ")");
}

void RoomArt::addMaskPiece(const platform::Sprite& object, platform::Sprite& mask, platform::Point cell) {
    const auto piece = ofScreen<platform::MovieClip>("TileMaskBit");
    // `cell` is in the coordinates of the object's parent, so the object's position comes off
    // before the way through global to mask coordinates.
    piece->setPosition(mask.globalToLocal(object.localToGlobal(cell - object.position())));
    mask.addChild(piece);
}

} // namespace zolt
