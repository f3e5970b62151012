#pragma once

#include <string>

namespace zolt {

/// The game's spoken lines. One is heard at a time.
struct VoiceOver {
    /// Speaks the line of that id, in place of the one that is being spoken.
    static void play(const std::string& id);
    static void stop();
};

} // namespace zolt
