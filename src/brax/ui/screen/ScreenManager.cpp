/*
 * Keeps the screens in a list ordered from back to front and ties each to this manager. The add
 * methods end in welcome, and removeScreen reverses it; the move methods go through takeOut, which
 * leaves content and manager pointer alone.
 */
#include "brax/ui/screen/ScreenManager.hpp"

namespace brax {

ScreenManager::~ScreenManager() {
    // Other references can keep a screen alive after the manager, so its pointer back must not
    // dangle.
    for (std::size_t i = 0; i < mScreens.count(); ++i) screenAt(i).mScreenManager = nullptr;
}

void ScreenManager::addScreen(const Ref<Screen>& screen) {
    mScreens.add(screen);
    welcome(*screen);
}

void ScreenManager::addInFrontOf(const Ref<Screen>& screen, const Screen& ref) {
    mScreens.insertAfter(&ref, screen);
    welcome(*screen);
}

void ScreenManager::addBehind(const Ref<Screen>& screen, const Screen& ref) {
    mScreens.insertBefore(&ref, screen);
    welcome(*screen);
}

void ScreenManager::addToBack(const Ref<Screen>& screen) {
    mScreens.addFront(screen);
    welcome(*screen);
}

void ScreenManager::removeScreen(Screen& screen) {
    mScreens.remove(&screen);
    // Unloading comes before the pointer is cleared, so an override of unloadContent can still
    // call game().
    screen.unloadContent();
    screen.mScreenManager = nullptr;
}

void ScreenManager::draw() {
    if (!display()) return;
    mRenderer.clear();
    mRenderer.begin(false);
    for (std::size_t i = 0; i < mScreens.count(); ++i)
        if (screenAt(i).screenState() != ScreenState::HIDDEN) screenAt(i).render(mRenderer);
    mRenderer.end();
    mRenderer.present();
}

std::string ScreenManager::dump() const {
    std::string text;
    for (std::size_t i = 0; i < mScreens.count(); ++i) text += screenAt(i).toString() + "\n";
    return text;
}

void ScreenManager::dispose() {
    mRenderer.dispose();
    while (mScreens.count() > 0) removeScreen(screenAt(0));
}

Screen& ScreenManager::screenAt(std::size_t index) const {
    // The cast holds because the add methods take nothing but screens.
    return static_cast<Screen&>(*mScreens.iterator()[index].get());
}

Ref<Screen> ScreenManager::takeOut(Screen& screen) {
    mScreens.remove(&screen);
    return refTo(&screen);
}

void ScreenManager::welcome(Screen& screen) {
    // Set first, so that loadContent can call game().
    screen.mScreenManager = this;
    screen.loadContent();
}

} // namespace brax
