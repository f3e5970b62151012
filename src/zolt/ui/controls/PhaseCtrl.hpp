#pragma once

#include "zolt/ui/controls/RoomDialog.hpp"

namespace zolt {

class StateChangeGraph;

/// The dialog in which the player decides whether a cube stays solid, melts or turns into gas. Unless it is
/// dismissed, it reports exactly one result, at the click that begins its closing.
class PhaseCtrl : public RoomDialog {
public:
    /// With the chosen `State`. For a liquid, the pH is in `PHSliderCtrl::SELECTED_PH`.
    brax::Action<std::string> onPhaseSelectionComplete;
    brax::Action<> onCancel;

    StateChangeGraph& scGraph() const;
    /// The question after the pH; null unless it shows.
    brax::GuiControl* liquidQuestion() const { return mQuestion.get(); }

    void updateConvertButton(std::string_view state);

    // For work on the art; nothing wires them.
    /// Logs the display path of the object that the pointer has rolled over.
    static void tracePointerTarget(const platform::Event& rollOver);
    void moveHoverAreaTo(platform::Sprite& holder) { holder.addChild(refTo(&hoverArea())); }

protected:
    void setUp() override;
    void onInfoOff() override;
    void fade(std::string_view label) override;
    void endActivity() override;
    void hasLeft(bool dismissed) override;

private:
    void onConvert();
    void onCancelClick();
    void onHelp();
    void onInfoBack();

    void askForPH();
    void onQuestionConfirm();
    void onQuestionCancel();
    void closeQuestion();
    void onQuestionOff();

    Ref<brax::GuiControl> mQuestion;
    bool mQuestionIsOpen = false;
};

} // namespace zolt
