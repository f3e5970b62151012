/*
 * Mounts a survey tab in a container and switches its panel between expanded and collapsed. The
 * header button and the fader both lead to toggle(), which reads the current state from the
 * timeline's label.
 */
#include "zolt/ui/controls/SurveyCtrl.hpp"

#include "brax/content/ContentManager.hpp"
#include "platform/io/Url.hpp"

namespace zolt {

using platform::MouseEvent;

SurveyCtrl::SurveyCtrl(platform::Sprite& container, std::string link)
    : mLink(std::move(link)),
      mDisplay(brax::ContentManager::getContent<platform::MovieClip>("ui/Survey(SurveyHolder)")) {
    container.addChild(mDisplay);
}

void SurveyCtrl::setUp() {
    surveyBtn().addEventListener(MouseEvent::CLICK, this, [this] { platform::openWebPage(mLink); });
    headerBtog().addEventListener(MouseEvent::CLICK, this, &SurveyCtrl::toggle);
    fader().addEventListener(MouseEvent::CLICK, this, &SurveyCtrl::toggle);
    // The panel starts collapsed, so the fader takes clicks only after toggle() has expanded it.
    fader().setMouseInput(false);
}

void SurveyCtrl::dispose() {
    surveyBtn().removeEventListeners(this);
    headerBtog().removeEventListeners(this);
    fader().removeEventListeners(this);
    mDisplay->removeFromParent();
}

void SurveyCtrl::toggle() {
    const std::string_view label = mDisplay->currentFrameLabel();
    // A panel still moving towards "expanded" counts as expanded, so a click during the movement
    // turns it back.
    const bool expand = label != "expanded" && label != "toExpanded";
    mDisplay->playFrom(expand ? "toExpanded" : "toCollapsed");
    // The click may have come from the fader, so the header button is set to match.
    headerBtog().setIsOn(expand);
    fader().setMouseInput(expand);
    (expand ? onExpanded : onCollapsed).trigger();
}

} // namespace zolt
