#include "brax/ui/screen/ScreenUpdateList.hpp"

#include "brax/ui/screen/Screen.hpp"

namespace brax {

void ScreenUpdateList::update(TimeSpan& dt) {
    const Screen* focusHolder = nullptr;
    const Screen* occluder = nullptr;
    runPass([&](IUpdateable& member) {
        auto& screen = static_cast<Screen&>(member);
        screen.setIsFocused(!focusHolder);
        if (!focusHolder && screen.captureFocus()) focusHolder = &screen;
        screen.mIsOccluded = occluder != nullptr;
        if (!occluder && screen.isOccluding()) occluder = &screen;

        screen.update(dt);

        // A screen that has just left uncovers those behind it in the same pass.
        if (screen.screenManager()) return;
        if (focusHolder == &screen) focusHolder = nullptr;
        if (occluder == &screen) occluder = nullptr;
    });
}

} // namespace brax
