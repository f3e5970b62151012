#pragma once

#include "zolt/ui/screens/CutSceneScreen.hpp"

namespace zolt {

/// The story that follows the last level and leads to the level select screen.
class OutroScreen : public CutSceneScreen {
public:
    OutroScreen() : CutSceneScreen("ui/cutscenes/Cutscenes(CutsceneOutro)") {}

    void loadContent() override;

private:
    void onAllDone() override;
};

} // namespace zolt
