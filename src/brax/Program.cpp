/*
 * Carries the application from the stage to a running game through a chain of loads, each started
 * by the end of the one before. The file system image comes first, then a batch of libraries whose
 * last item is the content batch, and `startGame` checks the result before it makes the game.
 * Errors met on the way gather in `mLoadFailures`, so that `giveUp` can name likely causes.
 * `dispose` may come at any point of the chain, since each part is checked for null before it is
 * used.
 */
#include "brax/Program.hpp"

#include <cmath>

#include <fmt/format.h>

#include "brax/Game.hpp"
#include "brax/audio/SoundManager.hpp"
#include "brax/content/BulkLoader.hpp"
#include "brax/content/ContentManager.hpp"
#include "brax/content/SerialMetadataCache.hpp"
#include "brax/content/loaders/AMFLoader.hpp"
#include "brax/diagnostics/Logger.hpp"
#include "brax/display/DisplayUtils.hpp"
#include "brax/util/AdvancedError.hpp"
#include "brax/util/UrlUtils.hpp"
#include "brax/vfs/VFS.hpp"
#include "brax/vfs/VFSRoot.hpp"
#include "brax/vfs/VirtualFile.hpp"
#include "platform/core/Parking.hpp"
#include "platform/data/Date.hpp"
#include "platform/data/Strings.hpp"
#include "platform/runtime/Runtime.hpp"

namespace brax {

using platform::Event;
using platform::Runtime;
using platform::UncaughtErrorEvent;

namespace {

constexpr std::string_view LOG_TAG = "Program";

void logSystemInfo() {
    const platform::SystemInfo info = Runtime::current().info();
    const platform::Stage& stage = Runtime::current().stage();
    Logger::info("****" + platform::Date().longText() + "****");
    Logger::info(
        fmt::format("Runtime: {} {}{}", info.playerType, info.version, info.isDebugger ? " debug" : ""));
    Logger::info("OS: " + info.os);
    Logger::info(fmt::format("Screen Resolution: {} x {}", info.screenWidth, info.screenHeight));
    Logger::info(fmt::format("Stage Size: {} x {}", stage.stageWidth(), stage.stageHeight()));
    Logger::info(fmt::format("Framerate: {}", stage.frameRate()));
    Logger::info(fmt::format("Vmo version: {}", info.moduleVersion));
}

// Does nothing when the file is absent or failed to load, which `checkContent` allows. Only an
// `Error` is caught here; any other exception goes on to `startGame`, which gives up.
void loadSerialMetadata() {
    const auto file = VFS::root()->resolvePath(Program::METADATA_FILE);
    if (!file->exists() || !file->isLoaded()) return;
    try {
        SerialMetadataCache::load(file->data());
    } catch (const Error& error) {
        // The cache fills itself on demand.
        Logger::warn(error, LOG_TAG);
    }
}

void release(Ref<BulkLoader>& batch) {
    if (!batch) return;
    batch->unload();
    batch->dispose();
    platform::retire(batch);
}

} // namespace

void Program::setUp() {
    Sprite::setUp();
    addEventListener(Event::ADDED_TO_STAGE, this, &Program::addedToStage);
}

// The listener goes first, so that a program taken off the stage and added again does not start
// twice.
void Program::addedToStage() {
    removeEventListener(Event::ADDED_TO_STAGE, this, &Program::addedToStage);
    main();
}

// The types must be registered before the image loads, because the image may hold objects of those
// classes.
void Program::main() {
    logSystemInfo();
    registerTypes();
    loadVFS();
}

// File names are appended to the result directly, which is why `baseDir` has to end with "/":
// `data/` leads to `data/VFS.kcz`, but `data` would lead to `dataVFS.kcz`.
std::string Program::baseUrl() const {
    return UrlUtils::getParent(UrlUtils::canonicalize(Runtime::current().programUrl())) + "/" + baseDir();
}

// The delegates are in place before `load`, so that no report of the loader can come too early for
// them.
void Program::loadVFS() {
    Logger::info("Loading VFS...", LOG_TAG);
    mVFSFile = make<AMFLoader>(baseUrl() + IMAGE_FILE, true);
    mVFSFile->onError.addDelegate(this, [this](ILoadable&, const Error& error) { vfsLoader_onError(error); });
    mVFSFile->onLoaded.addDelegate(this, &Program::vfsLoader_onLoaded);
    mVFSFile->onProgress.addDelegate(this, &Program::showProgress);
    mVFSFile->load();
}

void Program::vfsLoader_onError(const Error& error) {
    if (auto* display = loaderUI()) display->setError(error);
    giveUp(IMAGE_FILE, error);
}

// The order matters: the content manager and `loadContent` both resolve paths through
// `VFS::root()`, so the file system is set up before them. The local `root` keeps it referenced
// while the loader is disposed. An exception from starting the content load is also caught here,
// and is therefore reported under the name of the image.
void Program::vfsLoader_onLoaded() {
    try {
        const auto root = mVFSFile->data().as<VFSRoot>();
        if (!root) throw Error("The file holds no file system");
        VFS::initialize(root, baseUrl());
        mVFSFile->dispose();
        platform::retire(mVFSFile);
        ContentManager::initialize(VFS::root()->resolvePath(CONTENT_FOLDER));
        loadContent();
    } catch (const std::exception& error) {
        giveUp(IMAGE_FILE, error);
        throw;
    }
}

void Program::loadContent() {
    Logger::info("Loading content...", LOG_TAG);
    Runtime::current().addEventListener(UncaughtErrorEvent::UNCAUGHT_ERROR, this,
                                        &Program::noteUncaughtError);

    // The content batch is added to this one last, after the libraries. As this batch takes one
    // item at a time, the content only starts when the libraries are done.
    mRslLoader = make<BulkLoader>(1);
    mRslLoader->onLoaded.addDelegate(this, &Program::rslLoader_onLoaded);
    mRslLoader->onProgress.addDelegate(this, &Program::showProgress);
    mRslLoader->onError.addDelegate(this, &Program::rslLoader_onError);
    addLibraries(*mRslLoader);

    mContentLoader = make<BulkLoader>();
    // The outer batch learns nothing of a failure in an inner one that has completed by its next poll.
    mContentLoader->onError.addDelegate(this, &Program::rslLoader_onError);
    addContent(*mContentLoader);
    mRslLoader->add(mContentLoader);
    mRslLoader->load();
}

void Program::addContent(BulkLoader& loader) {
    for (const char* name : {METADATA_FILE, BUILD_FILE})
        loader.add(VFS::root()->findByPath(name, true, false, false, true));
}

// Turns the fraction into whole percent, rounding halves up: 0.426 becomes 42.6, then 43.1 with
// the half added, and is shown as 43.
void Program::showProgress(ILoadable& /*load*/, double fraction) const {
    if (auto* display = loaderUI()) display->setProgress(std::floor(fraction * 100 + 0.5));
}

// Both batches report here, so one failure can arrive twice. A message that is already in the
// list, even from `noteUncaughtError`, is neither stored nor shown again.
void Program::rslLoader_onError(ILoadable& /*batch*/, const Error& error) {
    if (std::ranges::count(mLoadFailures, error.message()) > 0) return;
    mLoadFailures.push_back(error.message());
    if (auto* display = loaderUI()) display->setError(error);
}

void Program::noteUncaughtError(const UncaughtErrorEvent& event) {
    mLoadFailures.push_back(event.error.message());
}

// Only the outer batch is let go. The content batch keeps its error delegate, so failures among
// its remaining files are still collected until `startGame` disposes it.
void Program::rslLoader_onLoaded() {
    mRslLoader->onLoaded.removeDelegate(this);
    mRslLoader->onProgress.removeDelegate(this);
    mRslLoader->onError.removeDelegate(this);
    // After a failure the outer batch gives up on the content batch, whose other files are still to come.
    if (mContentLoader->isLoading())
        mContentLoader->onLoaded.addDelegate(this, &Program::startGame);
    else
        startGame();
}

// The list of failed files is read before the batch that holds it is disposed. When `checkContent`
// returns false it has already told the runtime why, so nothing more is reported here.
void Program::startGame() {
    const bool isComplete = checkContent();
    mContentLoader->dispose();
    Runtime::current().removeEventListener(UncaughtErrorEvent::UNCAUGHT_ERROR, this,
                                           &Program::noteUncaughtError);
    if (!isComplete) return;
    try {
        loadSerialMetadata();
        initGame();
    } catch (const std::exception& error) {
        giveUp("the content", error);
        throw;
    }
}

// Goes through the failed files in order. The metadata and build files only cause a warning, and
// the first other failure ends the check with false. Paths are compared after `resolvePath`, so
// that both sides have the same form.
bool Program::checkContent() const {
    const auto mayBeAbsent = [](const VirtualFile& file) {
        return std::ranges::any_of(std::initializer_list{METADATA_FILE, BUILD_FILE}, [&](const char* name) {
            return file.path() == VFS::root()->resolvePath(name)->path();
        });
    };
    for (const auto& item : mContentLoader->failedList()) {
        const auto file = as<VirtualFile>(item);
        // This reference keeps the error alive while `cause` points to it or into it. If the error
        // wraps another one, the message of the inner error is shown instead.
        const Ref<const Error> error = item->lastError();
        const Error* cause = error ? error.get() : nullptr;
        if (const auto* advanced = dynamic_cast<const AdvancedError*>(cause); advanced && advanced->cause())
            cause = advanced->cause();
        std::string reason = cause ? cause->message() : "it did not load";
        // A message of several lines is put on one line.
        std::ranges::replace(reason, '\n', ' ');
        if (file && mayBeAbsent(*file)) {
            Logger::warn(fmt::format("Going on without {}: {}", file->path(), reason), LOG_TAG);
            continue;
        }
        Runtime::current().fail(
            fmt::format("Cannot start from {}: {}", file ? file->path() : "the content", reason));
        return false;
    }
    return true;
}

void Program::initGame() {
    Logger::info("Starting game...", LOG_TAG);
    mGame = gameClass()(*this);
}

// Shows the first three noted failures and then the final error. With five noted failures the text
// has four reasons, joined by "; ".
void Program::giveUp(std::string_view source, const std::exception& error) const {
    constexpr std::size_t MOST_FAILURES_SHOWN = 3;
    std::vector<std::string> reasons = mLoadFailures;
    reasons.resize(std::min(reasons.size(), MOST_FAILURES_SHOWN));
    reasons.push_back(error.what());
    Runtime::current().fail(fmt::format("Cannot start from {}: {}", source, platform::join(reasons, "; ")));
}

// The game goes first, while the file system, the content and the sounds it may use are still
// there. The batches and the image loader follow before `VFS::dispose` takes the file system away.
void Program::dispose() {
    if (mGame) mGame->dispose();
    platform::retire(mGame);
    release(mRslLoader);
    release(mContentLoader);
    if (mVFSFile) mVFSFile->dispose();
    platform::retire(mVFSFile);
    VFS::dispose();
    ContentManager::dispose();
    SerialMetadataCache::flush();
    SoundManager::flushSoundBanks();
    DisplayUtils::removeAllChildren(*this);
}

} // namespace brax
