#pragma once

#include "brax/ui/controls/ToggleButton.hpp"
#include "platform/text/TextFormat.hpp"
#include "zolt/Base.hpp"

namespace zolt {

class ConfirmationCtrl;

/// The controls around the room: the level line and objective, the coupler, restart, mute and menu buttons.
/// It owns none of the play state, and reports what the player asks for.
class HudCtrl : public brax::GuiControl {
public:
    /// The HUD made last; null once it is gone.
    static HudCtrl* instance() { return sInstance.lock().get(); }

    /// The player wants the level rebuilt; true asks for the guide's pages again.
    brax::Action<bool> onManualRestart;
    /// `GameData::COUPLE_MODE_ON` already holds the new state.
    brax::Action<> onCoupleChange;

    /// Takes the pause menu's buttons, and its layer, on which the replay question opens.
    void init(brax::Button& lvlSelectBtn, brax::Button& restartBtn, brax::Button& resumeBtn,
              brax::GuiControl& menuLayer);
    /// The level has been left: restart clicks and the Space key mean nothing any more.
    void destroy();

    brax::Button& lvlSelectBtn() const { return *mLvlSelectBtn; }
    brax::Button& menuBtn() const { return child<brax::Button>("attempts_mc.menuBtn_mc"); }
    brax::Button& localRestartBtn() const { return child<brax::Button>("gameplayRestart_btn"); }
    brax::ToggleButton& couplerBtn() const { return child<brax::ToggleButton>("coupler_mc.btog_mc"); }
    brax::ToggleButton& muteBTog() const { return child<brax::ToggleButton>("muteBtog_mc"); }
    platform::MovieClip& minicube() const { return clip("coupler_mc.cube_mc"); }

    /// The pause menu opens; a replay question may have disabled its buttons.
    void onMenuClick() { enableMenuButtons(true); }
    /// Closes an open replay question at once, without an answer.
    void dismissQuestion();
    /// Whether the replay question is up, or is waiting for the pause menu to close.
    bool asksAboutTutorial() const { return mReplayQuestion != nullptr; }

    void setLevelText(const std::string& text);
    void showObjText(const std::string& text);
    void clearObjText() { showObjText(""); }
    /// Shows one of the tutorial texts as the objective; an index that they lack is ignored.
    void updateObjectiveText(int index);

    void playCoupled();
    /// Also sets the toggle off.
    void playDecoupled();

protected:
    void setUp() override;

private:
    platform::MovieClip& tooltip() const { return clip("coupler_mc.tooltip_mc"); }
    void onKeyUp(platform::KeyboardEvent& event);
    void followCouplerToggle();
    void onMuteClick();
    void onRestartClick();
    void askAboutTutorial();
    void showQuestion();
    void removeQuestion();
    void restart(bool withTutorial);
    void enableMenuButtons(bool enabled);

    static inline Weak<HudCtrl> sInstance;

    brax::Button* mLvlSelectBtn = nullptr;
    brax::Button* mRestartBtn = nullptr;
    brax::Button* mResumeBtn = nullptr;
    brax::GuiControl* mMenuLayer = nullptr;
    Ref<ConfirmationCtrl> mReplayQuestion;
    /// The level line's type, as the art has it.
    platform::TextFormat mLevelFormat;
    platform::TextFormat mObjectiveFormat;
};

} // namespace zolt
