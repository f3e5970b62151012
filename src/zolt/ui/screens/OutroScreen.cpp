/*
 * Plays the closing cutscene with the title music, then leads to the level select screen.
 */
#include "zolt/ui/screens/OutroScreen.hpp"

#include "zolt/Zirez.hpp"
#include "zolt/ui/screens/LevelSelectScreen.hpp"

namespace zolt {

void OutroScreen::loadContent() {
    CutSceneScreen::loadContent();
    VideDozadIduvura& sound = Zirez::instance()->videDozadIduvura();
    // The gameplay sound is stopped first so that it does not run on under the music.
    sound.gameplayScreen_st().stop();
    begin(false, sound.zirez_st(), VideDozadIduvura::TITLE_MUSIC, 0.2);
}

void OutroScreen::onAllDone() {
    Zirez::instance()->videDozadIduvura().zirez_st().stop();
    leaveFor(make<LevelSelectScreen>());
}

} // namespace zolt
