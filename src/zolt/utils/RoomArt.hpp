#pragma once

#include "brax/content/ContentManager.hpp"
#include "brax/ui/GuiControl.hpp"
#include "zolt/Base.hpp"

namespace zolt {

/// Makes instances of the symbols of the two art libraries from which a room is built.
struct RoomArt {
    template <class T = brax::GuiControl>
    static Ref<T> shared(const std::string& symbol) {
        return brax::ContentManager::getContent<T>("shared/Art(" + symbol + ")");
    }

    template <class T = brax::GuiControl>
    static Ref<T> ofScreen(const std::string& symbol) {
        return brax::ContentManager::getContent<T>("ui/screens/GameplayScreen(" + symbol + ")");
    }

    /// Whether the shared art has that symbol. The name may come from any file.
    static bool hasShared(const std::string& symbol);

    /// Lets a fire or a puff show on one more cell. `object` stands in the room, and `mask` is a part of it.
    static void addMaskPiece(const platform::Sprite& object, platform::Sprite& mask, platform::Point cell);
};

} // namespace zolt
