/*
 * Runs a cutscene over lowered music and raises the volume to 1 again before `onAllDone`, so the
 * voice must outlive the story.
 */
#include "zolt/ui/screens/CutSceneScreen.hpp"

#include "brax/audio/SoundThread.hpp"
#include "zolt/ui/controls/CutSceneCtrl.hpp"

namespace zolt {

namespace {

void setVolumeUnlessMuted(brax::SoundThread& voice, double volume) {
    // Volume 0 counts as muted and is left alone, at the start and at the end.
    if (voice.volume() != 0) voice.setVolume(volume);
}

} // namespace

CutSceneCtrl& CutSceneScreen::cutscene() const {
    return dynamic_cast<CutSceneCtrl&>(*content());
}

void CutSceneScreen::begin(bool isIntro, brax::SoundThread& voice, const char* music, double volume) {
    cutscene().init(isIntro);
    cutscene().ALL_DONE.addDelegate(this, [this, &voice] {
        setVolumeUnlessMuted(voice, 1);
        onAllDone();
    });
    voice.play(music, true);
    setVolumeUnlessMuted(voice, volume);
}

} // namespace zolt
