/*
 * Drives one launch of the game and adds pictures of its host to an album. A picture is taken
 * either directly, after running the host for a while, or through a cue that a sound sets off
 * while play goes on. Calling finish last turns the gathered faults into an exception.
 */
#include "tour/Visit.hpp"

#include <fmt/format.h>

#include "brax/audio/SoundManager.hpp"
#include "driver/RoomPlayer.hpp"
#include "zolt/ui/controls/HalvidCtrl.hpp"
#include "zolt/ui/controls/HudCtrl.hpp"
#include "zolt/ui/controls/TileCtrl.hpp"

namespace tools {

namespace {
/// A page's picture is a loop, which by then has got to its point.
constexpr double PAGE_MS = 2200;
} // namespace

Visit::Visit(Album& album, Options options) : GameDriver(std::move(options)), mAlbum(album) {
    host().resize(album.size().width, album.size().height);
    brax::SoundManager::onPlay.addDelegate(
        &mListener, [this](const std::string& id, const platform::SoundTransform&) {
            // Extracting removes the cue, so a repeat of the sound takes no second picture. The
            // task keeps its own copy of the name, as the extracted node is gone by the time it
            // runs.
            if (const auto cue = mCues.extract(id))
                platform::Runtime::current().postAfter(
                    cue.mapped().afterMs, &mListener,
                    [this, name = cue.mapped().name] { mAlbum.add(name, host()); });
        });
}

void Visit::shoot(std::string name, double afterMs) {
    host().runFor(afterMs);
    mAlbum.add(std::move(name), host());
}

void Visit::shootAfterSound(std::string sound, std::string name, double afterMs) {
    // A second cue for a sound still awaited replaces the first.
    mCues[std::move(sound)] = {std::move(name), afterMs};
}

void Visit::readGuide(zolt::HalvidCtrl& guide, const std::string& name) {
    // Keeps the guide alive through the last click, since the wait below still asks for its stage.
    const auto held = platform::refTo(&guide);
    // Frames count from 1: three frames give page-1 to page-3, and the third click ends the
    // lesson.
    for (int page = 1; page <= guide.clip("switch_mc").totalFrames(); ++page) {
        pointAway();
        shoot(fmt::format("{}-page-{}", name, page), PAGE_MS);
        click(guide.clip("tutHalvidContinueBtn_mc"));
    }
    waitUntil("the guide to leave", [&] { return !guide.stage(); });
}

void Visit::readGuide(const RoomPlayer& room, const std::string& name) {
    const brax::GuiControl& overlay = *room.screen().intro;
    if (!overlay.parent()) return;
    const auto& mount = overlay.clip("mount_mc");
    waitUntil("the guide to show", [&] { return mount.numChildren() > 0; });
    // The reference cast throws if the first child is another kind of control.
    readGuide(dynamic_cast<zolt::HalvidCtrl&>(*mount.getChildAt(0)), name);
}

void Visit::readHelp(const RoomPlayer& room) {
    std::vector<platform::Point> places;
    for (const auto& tile : room.screen().allTileCtrls())
        places.push_back(room.centreOf(tile->data.gridX, tile->data.gridY));
    places.push_back(room.screen().hudLayer().couplerBtn().getBounds(nullptr).centre());

    const auto& box = room.screen().content().clip("infoLayer_mc");
    for (const platform::Point place : places) {
        host().movePointer(place);
        const std::string name = fmt::format("help-{}", box.clip("content_mc").currentLabel());
        // Cells sharing a label yield one picture. The album is asked, so pages shot by an earlier
        // visit to it are skipped too.
        if (box.currentLabel() == "on" && !hasShot(name)) shoot(name);
    }
    pointAway();
}

void Visit::finish() {
    const auto faults = takeFaults();
    // Several faults go into one error, a line for each.
    if (!faults.empty()) throw platform::Error(fmt::format("{}", fmt::join(faults, "\n")));
}

} // namespace tools
