#pragma once

#include <filesystem>

struct _PangoContext;

namespace platform {

/// The game's typeface, Quicksand. The system's fonts are never looked at: that keeps start-up short and
/// the layout the same on every computer.
class Fonts {
public:
    static constexpr const char* FAMILY = "Quicksand";

    /// `fonts` beside the program. Tests and tools have none, and use the folder that the build copies from.
    static std::filesystem::path folder();

    /// Loads the fonts on first use; fails, naming the file, when one is missing or damaged.
    static _PangoContext* context();
};

} // namespace platform
