/*
 * Steps through a story's scenes on each click and speaks the line of each. Continuing past the
 * last scene, skipping and reaching "end" all lead to `finish`, which drops every listener before
 * it raises `ALL_DONE`.
 */
#include "zolt/ui/controls/CutSceneCtrl.hpp"

#include <fmt/format.h>

#include "platform/input/MouseEvent.hpp"
#include "zolt/utils/VoiceOver.hpp"

namespace zolt {

using platform::MouseEvent;

void CutSceneCtrl::setUp() {
    GuiControl::setUp();
    clip("continueBtn_mc").addEventListener(MouseEvent::CLICK, this, &CutSceneCtrl::onContinueClick);
    clip("skipBtn_mc").addEventListener(MouseEvent::CLICK, this, &CutSceneCtrl::finish);
}

void CutSceneCtrl::init(bool isIntro) {
    mVoiceTag = isIntro ? "intro_0" : "end_0";
    speak();
}

void CutSceneCtrl::onContinueClick() {
    // With six labels there are three scenes: the first click plays "scene2", the second plays
    // "scene3" and starts watching for "end", and a third finishes early.
    if (mScene >= sceneCount()) return finish();
    playFrom(fmt::format("scene{}", ++mScene));
    play();
    if (mScene == sceneCount()) addFrameDelegate("end", this, &CutSceneCtrl::finish);
    speak();
}

void CutSceneCtrl::speak() const {
    try {
        // The tag ends in 0, so scene 2 of the intro asks for "intro_02".
        VoiceOver::play(mVoiceTag + std::to_string(mScene));
    } catch (const Error&) {
        // The caption tells the scene without it.
        VoiceOver::stop();
    }
}

void CutSceneCtrl::finish() {
    clip("continueBtn_mc").removeEventListeners(this);
    clip("skipBtn_mc").removeEventListeners(this);
    VoiceOver::stop();
    removeFrameDelegate("end", this);
    ALL_DONE.trigger();
}

} // namespace zolt
