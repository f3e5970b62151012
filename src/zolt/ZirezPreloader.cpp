/*
 * Centres the preloading window on the stage and adds it to the display before the base class does
 * its own set-up.
 */
#include "zolt/ZirezPreloader.hpp"

#include "platform/art/Symbol.hpp"
#include "zolt/Launch.hpp"
#include "zolt/Main.hpp"

namespace zolt {

void ZirezPreloader::setUp() {
    preloaderUI = make<PreloaderCtrl>(startupArt("PreloadingWindow")->instantiate());
    preloaderUI->setPosition({Main::stageWidth() / 2.0, Main::stageHeight() / 2.0});
    addChild(preloaderUI);
    Preloader::setUp();
}

} // namespace zolt
