#pragma once

#include "zolt/ui/screens/CutSceneScreen.hpp"

namespace zolt {

/// The story that opens a new game and leads into the first level.
class IntroScreen : public CutSceneScreen {
public:
    IntroScreen() : CutSceneScreen("ui/cutscenes/Cutscenes(CutsceneIntro)") {}

    void loadContent() override;

private:
    void onAllDone() override;
};

} // namespace zolt
