/*
 * Shows which levels can be played and leaves for the chosen one or for the title. Both ways out
 * go through startClosing, which plays the closing animation; onClosed acts when the "off" frame
 * is reached and tells the two apart by whether mChosenLevel is set. Levels and progress are read
 * from Zirez, and their indexes must match.
 */
#include "zolt/ui/screens/LevelSelectScreen.hpp"

#include <fmt/format.h>

#include "platform/text/TextField.hpp"
#include "zolt/Zirez.hpp"
#include "zolt/ui/screens/GameplayScreen.hpp"

namespace zolt {

using platform::MouseEvent;

const brax::List<std::string>& LevelSelectScreen::levelSequence() const {
    return Zirez::instance()->levelSequence;
}

const brax::List<bool>& LevelSelectScreen::completedLevels() const {
    return Zirez::instance()->completedLevels;
}

void LevelSelectScreen::loadContent() {
    ArtScreen::loadContent();
    content()->playFrom("toOn");
    content()->setMouseInput(false);
    // Clicks are held back until the opening animation has arrived at "on".
    content()->addFrameDelegate("on", this, [this] { content()->setMouseInput(true); });
    content()->addFrameDelegate("off", this, &LevelSelectScreen::onClosed);
    showLevels();

    wireMuteToggle();
    Zirez::instance()->videDozadIduvura().keepDronePlaying();
    content()->clip("menuBtn_mc").addEventListener(MouseEvent::CLICK, this, &LevelSelectScreen::startClosing);
}

void LevelSelectScreen::showLevels() {
    bool hasUnlocked = false;
    for (int i = 0; i < BUTTON_COUNT; ++i) {
        auto& button = content()->child<brax::Button>(fmt::format("lvl{}_mc", i + 1));
        levelHolders.add(refTo(&button));
        // Buttons beyond the end of the sequence are kept in levelHolders but get no number,
        // status or listener.
        if (std::cmp_greater_equal(i, levelSequence().count())) continue;

        const bool isCompleted = completedLevels().getAt(i);
        // With completed levels {true, false, false}, the first leaves hasUnlocked alone, the
        // second finds it false and is unlocked, and the third finds it true and is locked.
        const bool isLocked = !isCompleted && std::exchange(hasUnlocked, true);
        button.child<platform::TextField>("number_mc.num_txt").setText(std::to_string(i + 1));
        button.clip("levelStatus_mc").stopAt(isCompleted ? "completed" : isLocked ? "locked" : "unlocked");
        button.setEnabled(!isLocked);
        button.addEventListener(MouseEvent::CLICK, this, [this, i] { onLevelClick(i); });
    }
}

void LevelSelectScreen::onLevelClick(int index) {
    startClosing();
    // Input stays off while the screen closes, so a second click cannot change the chosen level.
    content()->setMouseInput(false);
    mChosenLevel = levelSequence().getAt(index);
    Zirez::instance()->levelInd = index;
}

void LevelSelectScreen::startClosing() {
    mIsClosing = true;
    content()->playFrom("toOff");
}

void LevelSelectScreen::onClosed() {
    // Reaching "off" counts only after startClosing, and not once the screen is already leaving.
    if (!mIsClosing || isExiting() || !screenManager()) return;
    if (mChosenLevel) return leaveFor(make<GameplayScreen>(levelSequence(), *mChosenLevel));
    Zirez::instance()->gotoLaunchScreen();
    exit();
}

} // namespace zolt
