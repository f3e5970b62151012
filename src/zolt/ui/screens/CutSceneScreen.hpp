#pragma once

#include "zolt/ui/screens/ArtScreen.hpp"

namespace brax {
class SoundThread;
}

namespace zolt {

class CutSceneCtrl;

/// A screen that plays a cutscene over quiet music.
class CutSceneScreen : public ArtScreen {
public:
    CutSceneCtrl& cutscene() const;

protected:
    using ArtScreen::ArtScreen;

    /// Starts the story, and the music from its beginning at the given volume.
    void begin(bool isIntro, brax::SoundThread& voice, const char* music, double volume);
    /// The story is over, and the voice has its full volume again.
    virtual void onAllDone() = 0;
};

} // namespace zolt
