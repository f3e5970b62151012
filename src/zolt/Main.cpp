/*
 * Takes the program from the start-up art to the running engine in two stages. main() sets up the
 * Dezi client and returns; the client's onContinue leads to startEngine(), which shows the loading
 * art and hands over to Program::main(). The engine's side is served by the overrides for the game
 * class, the content list and the progress display, and the game takes the loading art away with
 * removeLoader().
 */
#include "zolt/Main.hpp"

#include "brax/audio/SoundManager.hpp"
#include "brax/content/BulkLoader.hpp"
#include "brax/content/ContentManager.hpp"
#include "brax/vfs/VFS.hpp"
#include "platform/art/Symbol.hpp"
#include "platform/core/Parking.hpp"
#include "platform/data/ClassBuilder.hpp"
#include "ws/Dezi.hpp"
#include "zolt/Launch.hpp"
#include "zolt/Zirez.hpp"
#include "zolt/ZirezPreloader.hpp"

namespace zolt {

void Main::describe(ClassBuilder<Main>& type) {
    type.name("com.ostrel.zolt::Main");
}

PreloaderCtrl* Main::preloaderUI() const {
    const auto* preloader = dynamic_cast<ZirezPreloader*>(parent());
    // Null when the parent is no ZirezPreloader, so callers must check.
    return preloader ? preloader->preloaderUI.get() : nullptr;
}

brax::ILoadProgressCtrl* Main::loaderUI() const {
    return preloaderUI();
}

Main::GameClass Main::gameClass() const {
    return constructorOf<Zirez, Main>();
}

void Main::main() {
    // Zirez::setUp() lifts this clip again.
    setClipRect(platform::Rectangle{0, 0, stageWidth(), stageHeight()});
    brax::ContentManager::sSearchCurrentDomain = false;
    brax::SoundManager::sSearchCurrentDomain = false;
    if (PreloaderCtrl* art = preloaderUI()) art->removeFromParent();

    mDezi = make<ws::Dezi>();
    mDezi->init(standAlone(), "content/config/DeziConfig.xml", *stage(), *this, startupArt(DEZI_CTRL),
                startupArt(LOGOUT_POPUP_CLASS), startupArt(SPLASH_CTRL));
    mDezi->onContinue.addDelegate(this, &Main::startEngine);
}

void Main::startEngine() {
    mLoadCtrl = startupArt(LOAD_CTRL)->instantiate();
    addChild(mLoadCtrl);
    // Comes after the loading art is on display, so that the art covers the engine's start-up.
    Program::main();
}

void Main::addContent(brax::BulkLoader& loader) {
    Program::addContent(loader);
    const auto root = brax::VFS::root();
    loader.add(root->resolvePath("rsl/Game.kbl/catalog.kcz"));
    for (const char* folder : {"content/data", "content/ui", "content/shared", "content/audio"})
        loader.add(root->resolvePath(folder)->descendantFiles());
}

void Main::removeLoader() {
    // There is nothing to remove if startEngine() never ran.
    if (mLoadCtrl) mLoadCtrl->removeFromParent();
}

void Main::dispose() {
    Program::dispose();
    platform::retire(mDezi);
}

} // namespace zolt
