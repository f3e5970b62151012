#pragma once

#include "driver/GameDriver.hpp"
#include "tour/Album.hpp"

namespace zolt {
class HalvidCtrl;
}

namespace tools {

class RoomPlayer;

/// One launch of the game, with a camera. Its operations photograph what several legs of the tour meet.
class Visit : public GameDriver {
public:
    explicit Visit(Album& album, Options options = {});

    /// Lets what is opening or moving go on for a while, and takes a picture.
    void shoot(std::string name, double afterMs = 600);
    bool hasShot(std::string_view name) const { return mAlbum.has(name); }
    /// While the game is played on, takes one picture that long after the sound is first heard.
    void shootAfterSound(std::string sound, std::string name, double afterMs);
    /// Takes the pointer off whatever it has lit.
    void pointAway() { host().movePointer({2, 2}); }

    /// Every page, to the end of the lesson.
    void readGuide(zolt::HalvidCtrl& guide, const std::string& name);
    /// The same for the lesson of a level, if it has one.
    void readGuide(const RoomPlayer& room, const std::string& name);
    /// Rests the pointer on each cell and on the coupler, and shoots every help page that is new.
    void readHelp(const RoomPlayer& room);

    /// Fails if the game has had an uncaught error or has missed a sound.
    void finish();

private:
    struct Cue {
        std::string name;
        double afterMs;
    };

    Album& mAlbum;
    /// By the sound that is awaited.
    std::map<std::string, Cue> mCues;
    /// Owns the delegate, since the driver itself listens for sounds already.
    platform::Object mListener;
};

} // namespace tools
