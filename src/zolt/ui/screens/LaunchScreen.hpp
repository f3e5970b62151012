#pragma once

#include "zolt/ui/screens/ArtScreen.hpp"

namespace zolt {

class ConfirmationCtrl;

/// The title screen: a new game, the level select screen, and muting.
class LaunchScreen : public ArtScreen {
public:
    LaunchScreen() : ArtScreen("ui/screens/LaunchScreen(TitleScreen)") {}

    /// The player is leaving, by either way.
    brax::Action<> onContinue;

    /// The open new-game question, or null.
    const Ref<ConfirmationCtrl>& question() const { return mQuestion; }

    void loadContent() override;

private:
    platform::MovieClip& levelSelectBtn() const { return content()->clip("levelSelectBtn_mc"); }
    void onPlayClick();
    void onLevelSelectClick();
    void closeQuestion();
    void startNewGame();

    Ref<ConfirmationCtrl> mQuestion;
};

} // namespace zolt
