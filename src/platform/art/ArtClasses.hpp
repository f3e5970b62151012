#pragma once

#include "platform/display/MovieClip.hpp"

namespace platform {

/// The C++ classes that art may name in its `class` attribute, each under its name without namespace.
/// Every layer adds its own in its `registerArtClasses()`.
class ArtClasses {
public:
    /// Runs the constructor alone; the symbol does the second phase once the art is in place.
    using Factory = Ref<MovieClip> (*)();

    template <class... Classes>
    static void add() {
        (add(localClassName(typeid(Classes)), []() -> Ref<MovieClip> { return std::make_shared<Classes>(); }),
         ...);
    }

    static void add(std::string name, Factory factory);
    /// Null for a name that no class has.
    static Factory find(std::string_view name);
};

} // namespace platform
