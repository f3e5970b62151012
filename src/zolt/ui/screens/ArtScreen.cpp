/*
 * Fetches one piece of art by its id and hands updates and rendering on to it. `wireMuteToggle`
 * and `leaveFor` use the art untested, so `loadContent` must have run.
 */
#include "zolt/ui/screens/ArtScreen.hpp"

#include "brax/content/ContentManager.hpp"
#include "brax/ui/controls/ToggleButton.hpp"
#include "brax/ui/screen/ScreenManager.hpp"
#include "zolt/Zirez.hpp"

namespace zolt {

void ArtScreen::loadContent() {
    Screen::loadContent();
    mContent = brax::ContentManager::getContent<brax::GuiControl>(mContentId);
}

void ArtScreen::update(brax::TimeSpan& dt) {
    Screen::update(dt);
    if (mContent) mContent->update(dt);
}

void ArtScreen::render(brax::SpriteRenderer& renderer) {
    Screen::render(renderer);
    renderer.render(mContent);
}

void ArtScreen::wireMuteToggle() {
    auto& toggle = mContent->child<brax::ToggleButton>("muteBtog_mc");
    // The button shows what `toggleMute` returns; switching itself as well could put it out of
    // step.
    toggle.setAutoToggle(false);
    toggle.setIsOn(Zirez::instance()->videDozadIduvura().muted());
    toggle.addEventListener(platform::MouseEvent::CLICK, this, [&toggle] {
        toggle.setIsOn(Zirez::instance()->videDozadIduvura().toggleMute());
    });
}

void ArtScreen::leaveFor(const Ref<brax::Screen>& next) {
    // A second call during the exit would add a second screen.
    if (isExiting() || !screenManager()) return;
    mContent->setMouseInput(false);
    screenManager()->addScreen(next);
    exit();
}

} // namespace zolt
