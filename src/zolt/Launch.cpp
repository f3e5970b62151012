/*
 * Starts the program: launch() prepares the global registries and puts the preloader on the stage,
 * and runInWindow() does so inside the desktop host.
 */
#include "zolt/Launch.hpp"

#include "platform/art/ArtLibrary.hpp"
#include "platform/data/ClassBuilder.hpp"
#include "platform/hosts/desktop/Desktop.hpp"
#include "platform/runtime/Runtime.hpp"
#include "zolt/ArtClasses.hpp"
#include "zolt/Main.hpp"
#include "zolt/StartupArt.hpp"
#include "zolt/ZirezPreloader.hpp"

namespace zolt {

namespace {
/// The backdrops fade to this at their rims, so a window of any shape has clean margins.
constexpr std::uint32_t MARGIN_COLOUR = 0x0A1028;
} // namespace

Ref<ZirezPreloader> launch(platform::Stage& stage, Edition edition) {
    // Set first, because Main and Zirez read the edition from this global and not from a
    // parameter.
    Edition::current = edition;
    registerArtClasses();
    platform::Classes::add<Main>();
    stage.setColor(MARGIN_COLOUR);

    auto preloader = make<ZirezPreloader>();
    stage.addChild(preloader);
    return preloader;
}

int runInWindow(Edition edition) {
    return platform::runOnDesktop([&](platform::Runtime& runtime) { launch(runtime.stage(), edition); });
}

Ref<const platform::Symbol> startupArt(std::string_view name) {
    // Built on the first call and kept, so later symbols come from the same library.
    static const platform::ArtLibrary library("startup", startupArtBytes());
    return library.symbol(name);
}

} // namespace zolt
