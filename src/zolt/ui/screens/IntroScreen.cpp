/*
 * Plays the opening cutscene over the level drone, then starts the gameplay screen at the first
 * level.
 */
#include "zolt/ui/screens/IntroScreen.hpp"

#include "zolt/Zirez.hpp"
#include "zolt/ui/screens/GameplayScreen.hpp"

namespace zolt {

namespace {
constexpr const char* FIRST_LEVEL = "tut_1ID";
}

void IntroScreen::loadContent() {
    CutSceneScreen::loadContent();
    begin(true, Zirez::instance()->videDozadIduvura().gameplayScreen_st(), VideDozadIduvura::LEVEL_DRONE,
          0.5);
}

void IntroScreen::onAllDone() {
    Zirez& zirez = *Zirez::instance();
    // A sequence that lacks this level would give a negative index, so 0 is used instead.
    zirez.levelInd = std::max(0, zirez.levelSequence.indexOf(FIRST_LEVEL));
    leaveFor(make<GameplayScreen>(zirez.levelSequence, FIRST_LEVEL));
}

} // namespace zolt
