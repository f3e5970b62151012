/*
 * Starts the game on a headless host, lets its time pass, and turns a wish such as a click into
 * pointer events once the target can be reached. Moves and screen changes rest on one waiting
 * loop, which runs the runtime in turns and keeps to the frame grid even when the game's loop
 * rests. Uncaught errors, missing sounds and the host's shown errors gather in one list, which is
 * emptied when it is taken or when a wait fails and puts it into its error.
 */
#include "driver/GameDriver.hpp"

#include <fmt/format.h>

#include <cmath>
#include <cstdlib>

#include "brax/audio/SoundManager.hpp"
#include "brax/diagnostics/Logger.hpp"
#include "brax/ui/screen/ScreenManager.hpp"
#include "platform/input/InputRouter.hpp"
#include "zolt/Launch.hpp"
#include "zolt/Zirez.hpp"
#include "zolt/ZirezPreloader.hpp"

namespace fs = std::filesystem;

namespace tools {

using platform::DisplayObject;
using platform::Error;
using platform::Point;

namespace {

fs::path makeScratchFolder() {
    // mkdtemp writes its unique ending over the six X in place, so the name afterwards is the real
    // path.
    std::string name = fs::temp_directory_path() / "zolt-driver-XXXXXX";
    if (!mkdtemp(name.data())) throw Error("Cannot make the folder " + name);
    return name;
}

/// Tools and tests lie in folders beside dist/.
fs::path distOfThisBuild() {
    // Two steps up from the program: build/tools/driver gives build, and so build/dist.
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "dist";
}

} // namespace

GameDriver::GameDriver(Options options)
    : mScratchFolder(makeScratchFolder()), mHost(std::move(options.host)) {
    if (mHost.options().programFolder.empty()) mHost.options().programFolder = distOfThisBuild();
    if (mHost.options().storageFolder.empty()) mHost.options().storageFolder = mScratchFolder / "storage";
    mRuntime.emplace(mHost);
    // Listening starts before the launch, so that faults during the launch are kept too.
    watchForFaults();
    mRuntime->handle([&] { mProgram = zolt::launch(stage(), options.edition); });
}

void GameDriver::dispose() {
    mRuntime->handle([this] {
        // The pointer is cleared before the call, so the destructor does nothing here after an
        // explicit dispose.
        if (mProgram) std::exchange(mProgram, nullptr)->dispose();
    });
}

GameDriver::~GameDriver() {
    dispose();
    // The runtime ends before the folder goes, since the game's storage may lie in it.
    mRuntime.reset();
    // With an error code, a folder that cannot be deleted does not throw out of the destructor.
    std::error_code ignored;
    fs::remove_all(mScratchFolder, ignored);
}

void GameDriver::watchForFaults() {
    mRuntime->addEventListener(platform::UncaughtErrorEvent::UNCAUGHT_ERROR, this,
                               [this](const platform::UncaughtErrorEvent& event) {
                                   mFaults.push_back("Uncaught error: " + event.error.message());
                               });
    brax::Logger::onMessage.addDelegate(this, [this](const std::string& line, int) {
        // The sound manager's own warning: a reply that a trace shows may hold the same words.
        static const std::string missing = fmt::format("[{}] Missing sound ", brax::SoundManager::LOG_TAG);
        if (line.starts_with(missing)) mFaults.push_back(line);
    });
    brax::SoundManager::onPlay.addDelegate(
        this, [this](const std::string& id, const platform::SoundTransform&) { sounds.push_back(id); });
}

std::vector<std::string> GameDriver::takeFaults() {
    // The host keeps its whole list, so a counter marks how far it has been copied: with two taken
    // and three shown, just the third is added.
    const auto& shown = mHost.shownErrors();
    while (mShownErrorsTaken < shown.size()) mFaults.push_back(shown[mShownErrorsTaken++]);
    return std::exchange(mFaults, {});
}

zolt::Zirez& GameDriver::zirez() const {
    if (!zolt::Zirez::instance()) throw Error("The game has not started.");
    return *zolt::Zirez::instance();
}

brax::Screen* GameDriver::frontScreen() const {
    if (!zolt::Zirez::instance()) return nullptr;
    const auto& screens = zirez().screenManager().screens().iterator();
    return screens.empty() ? nullptr : screens.back().as<brax::Screen>();
}

void GameDriver::waitUntil(const std::string& what, const std::function<bool()>& condition, double limitMs) {
    const double end = mHost.now() + limitMs;
    showFrameDueNow();
    bool met = condition();
    while (!met && mHost.now() < end && !mRuntime->exitCode()) {
        const double due = mRuntime->timeOfFrame(0);
        // Runs up to the current frame's time if that lies ahead, else to the next one, and never
        // past the limit. At 100 ms, with frames at 100 and 133, the target is 133.
        mRuntime->turn(std::min(end, due > mHost.now() ? due : mRuntime->timeOfFrame(1)));
        showFrameDueNow();
        met = condition();
    }
    // The task tracker can be reached only once the game object exists, so the first wait that
    // ends with one hooks it. The flag is not touched before that, and afterwards keeps the
    // delegate from being added twice.
    if (zolt::Zirez::instance() && !std::exchange(mWatchesTasks, true))
        zirez().zoltTracker().onTask.addDelegate(this,
                                                 [this](const std::string& task) { tasks.push_back(task); });
    if (!met) throw Error(fmt::format("Waited in vain for {}. {}", what, fmt::join(takeFaults(), " ")));
}

std::int64_t GameDriver::gridFrame() const {
    // The loop takes a frame as due a hair before its time; an awake loop runs it only once that has come.
    const double due = mRuntime->timeOfFrame(0);
    const double come = due <= mHost.now() ? due : mRuntime->timeOfFrame(-1);
    // Rounding absorbs the fractions in frame times: at 30 frames a second, 33.33 ms is frame 1
    // and 100 ms is frame 3.
    return std::llround(come * stage().frameRate() / 1000);
}

void GameDriver::showFrameDueNow() {
    const double due = mRuntime->timeOfFrame(0);
    // A frame that has already run has a last frame time no earlier than its due time, and is not
    // run again.
    if (due <= mHost.now() && mRuntime->lastFrameTime() < due && !mRuntime->exitCode())
        mRuntime->handle([] {});
}

bool GameDriver::reaches(Point point, const DisplayObject& object) const {
    // The hit is often on an inner part, so the walk goes up through the parents until it meets
    // the object or runs out.
    for (const DisplayObject* step = &mRuntime->input().targetAt(point); step; step = step->parent())
        if (step == &object) return true;
    return false;
}

std::optional<Point> GameDriver::reachablePoint(const DisplayObject& object) const {
    const platform::Rectangle box = object.getBounds(nullptr);
    // From the middle outwards.
    constexpr double SHARES[] = {0.5, 0.35, 0.65, 0.2, 0.8, 0.08, 0.92};
    // Tries up to 49 points, a row at a time. For a box at x 100 and 200 wide, the first row
    // starts with x 200, 170 and 230.
    for (const double down : SHARES) {
        for (const double across : SHARES) {
            const Point point{box.x + box.width * across, box.y + box.height * down};
            if (reaches(point, object)) return point;
        }
    }
    return std::nullopt;
}

Point GameDriver::hover(DisplayObject& object) {
    // Holds the object through the wait, during which the game may drop it.
    const auto held = platform::refTo(&object);
    platform::Matrix place = object.concatenatedMatrix();
    std::int64_t placedAt = gridFrame();
    const std::int64_t patienceEnds = placedAt + 60;
    std::optional<Point> point;
    waitUntil(fmt::format("{} \"{}\" to be in reach", object.toString(), object.name()), [&] {
        const std::int64_t frame = gridFrame();
        const platform::Matrix now = object.concatenatedMatrix();
        // Each change of place restarts the count: an object that last moved in frame 10 is ready
        // from frame 12, if a point of it can be reached.
        if (std::exchange(place, now) != now) placedAt = frame;
        // Something that never rests is taken as it moves.
        const bool isReady = frame >= placedAt + 2 || frame >= patienceEnds;
        return isReady && (point = reachablePoint(object));
    });
    // The point is set here, because a wait that never found one has thrown.
    mHost.movePointer(*point);
    return *point;
}

void GameDriver::click(DisplayObject& object) {
    hover(object);
    mHost.pressPointer();
    mHost.releasePointer();
}

} // namespace tools
