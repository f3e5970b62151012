#pragma once

#include "brax/content/ContentManager.hpp"
#include "platform/display/MovieClip.hpp"
#include "zolt/Base.hpp"
#include "zolt/model/LevelEntry.hpp"

namespace zolt {

/// Makes what the editor shows: its own symbols, and the room's art for the components of a level.
struct EditorArt {
    static std::string contentId(const std::string& symbol) {
        return "ui/levelEditor/LevelEditorScreen(" + symbol + ")";
    }

    template <class T = platform::MovieClip>
    static Ref<T> own(const std::string& symbol) {
        return brax::ContentManager::getContent<T>(contentId(symbol));
    }

    /// The art for an entry, yet to be dressed.
    static Ref<platform::MovieClip> forEntry(const LevelEntry& entry);
    /// Makes the art show what the entry says: its place, and its colour, count, kind or liquid.
    static void dress(platform::MovieClip& art, const LevelEntry& entry);
};

} // namespace zolt
