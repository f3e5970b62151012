#pragma once

#include "brax/ui/GuiControl.hpp"
#include "zolt/Base.hpp"

namespace zolt {

/// Plays a story scene by scene, each with its spoken line. The art has two labels for each scene, "scene2"
/// and "scene2_done", but the last scene ends at "end".
class CutSceneCtrl : public brax::GuiControl {
public:
    /// Raised once: on skipping, on going on from the last scene, or when that reaches "end".
    brax::Action<> ALL_DONE;

    /// Starts the first scene's line.
    void init(bool isIntro);

    int scene() const { return mScene; }
    int sceneCount() const { return static_cast<int>(labels().size() / 2); }

protected:
    void setUp() override;

private:
    void onContinueClick();
    void speak() const;
    void finish();

    int mScene = 1;
    std::string mVoiceTag;
};

} // namespace zolt
