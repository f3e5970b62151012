/*
 * Moves items from a queue through a watch list to the loaded or the failed list. Each poll
 * collects what has finished, fills the freed slots from the queue, measures the bytes, and then
 * reports progress or completion. Subscribers are called in the middle of this and may stop, reset
 * or unload the batch. The loops that call out therefore run over clones, and an item changes
 * lists only if `remove` still finds it.
 */
#include "brax/content/BulkLoader.hpp"

#include <numeric>

#include <fmt/format.h>

#include "brax/diagnostics/Diagnostics.hpp"
#include "brax/diagnostics/Logger.hpp"
#include "platform/runtime/Timer.hpp"

namespace brax {

BulkLoader::BulkLoader(int numSimultaneous, const TimeSpan& pollInterval)
    : mNumSimultaneous(numSimultaneous), mPollTimer(make<platform::Timer>(pollInterval.totalMilliseconds())) {
    mPollTimer->addEventListener(platform::Timer::TIMER, this, &BulkLoader::load);
}

double BulkLoader::bytesPerSecond() const {
    // With a delay of 100 the ten slots span 1 second. Slots not yet filled count as 0, so after
    // three polls of 50 bytes each the rate reads 150.
    const double seconds = static_cast<double>(mDownloadHistory.size()) * mPollTimer->delay() / 1000;
    return seconds > 0 ? std::reduce(mDownloadHistory.begin(), mDownloadHistory.end()) / seconds : 0;
}

std::size_t BulkLoader::filesTotal() const {
    return mLoadedList.count() + mLoadQueue.count() + mWatchList.count() + mFailedList.count();
}

void BulkLoader::add(const Ref<ILoadable>& item) {
    Diagnostics::assertFatal(item != nullptr, "Cannot add null to loader");
    if (mLoadQueue.contains(item) || mWatchList.contains(item) || mLoadedList.contains(item)) return;
    mBytesTotal += item->bytesTotal();
    mLoadQueue.add(item);
}

void BulkLoader::load() {
    // A subscriber may let go of the batch in the middle of the poll.
    const auto keepAlive = weak_from_this().lock();
    mState = LoaderState::LOADING;
    collectFinished();
    startQueued();
    measure();
    if (mTrace)
        Logger::debug(fmt::format("{} progress: {}/{} {}/{} Rate: {}", traceName, filesLoaded(),
                                  filesTotal() - mFailedList.count(), mBytesLoaded, mBytesTotal,
                                  bytesPerSecond()));
    onProgress.trigger(*this, mPercentLoaded);
    if (!isLoading()) return; // A subscriber has stopped or unloaded it.

    if (!mLoadQueue.isEmpty() || !mWatchList.isEmpty()) return mPollTimer->start();
    if (mTrace) Logger::debug(traceName + " loaded");
    // Timer and state are settled before the event, so a subscriber can add items and call `load`
    // again.
    mPollTimer->stop();
    mState = LoaderState::LOADED;
    onLoaded.trigger(*this);
}

void BulkLoader::collectFinished() {
    for (const auto& item : mWatchList.clone()) {
        // Taken out as it is read, so a thrown error is reported once; it goes before the item's
        // own last error. An item that is loaded counts as loaded even if it has an error.
        const auto thrown = mThrown.extract(item.get());
        const Ref<const Error> error = thrown ? thrown.mapped() : item->lastError();
        if (!item->isLoaded() && !error) continue;
        if (!mWatchList.remove(item)) continue;
        if (item->isLoaded()) {
            mLoadedList.add(item);
        } else {
            mFailedList.add(item);
            onError.trigger(*this, *error);
            mError = error;
        }
    }
}

void BulkLoader::startQueued() {
    for (const auto& item : mLoadQueue.clone()) {
        if (!isLoading()) return;
        if (!item->isLoaded()) {
            // Goes on instead of leaving the loop, since a later item that is already loaded needs
            // no slot. With a limit of 2 and two items watched, an unloaded first entry stays
            // queued while a loaded second one still moves on.
            if (std::cmp_greater_equal(mWatchList.count(), mNumSimultaneous)) continue;
            start(item);
        }
        if (mLoadQueue.remove(item)) (item->isLoaded() ? mLoadedList : mWatchList).add(item);
    }
}

void BulkLoader::start(const Ref<ILoadable>& item) {
    try {
        item->load();
    } catch (const Error& error) {
        if (item->isLoaded()) throw; // One of its subscribers has failed, not the load.
        // The item still goes to the watch list, and the next poll finds this error and moves it
        // to the failed list.
        mThrown[item.get()] = make<Error>(error);
    }
}

void BulkLoader::measure() {
    const double lastBytesLoaded = std::exchange(mBytesLoaded, 0);
    mBytesTotal = 0;
    for (const Items* list : {&mWatchList, &mLoadQueue, &mLoadedList}) {
        for (const auto& item : *list) {
            mBytesLoaded += item->bytesLoaded();
            mBytesTotal += item->bytesTotal();
        }
    }
    mPercentLoaded = mBytesTotal > 0 ? std::clamp(mBytesLoaded / mBytesTotal, 0.0, 1.0) : 0;
    // Failed items drop out of the sums, so the loaded bytes can fall: a change from 900 to 600 is
    // recorded as 0, not as -300.
    mDownloadHistory[mDownloadHistoryPos] = std::max(0.0, mBytesLoaded - lastBytesLoaded);
    mDownloadHistoryPos = (mDownloadHistoryPos + 1) % mDownloadHistory.size();
}

void BulkLoader::stop() {
    mState = LoaderState::STOPPED;
    mPollTimer->stop();
}

void BulkLoader::reset() {
    stop();
    mBytesLoaded = mBytesTotal = mPercentLoaded = 0;
    mDownloadHistory = {};
    for (Items* list : {&mLoadQueue, &mWatchList, &mLoadedList, &mFailedList}) list->clear();
    mThrown.clear();
    mError.reset();
    mState = LoaderState::INIT;
}

void BulkLoader::dispose() {
    onLoaded.dispose();
    onProgress.dispose();
    onError.dispose();
}

void BulkLoader::unload() {
    // An item stays in the queue while its own `load` runs, so a call from within that load has to
    // look at the state here too.
    for (const auto& item : mLoadQueue)
        if (item->isLoading() || item->isLoaded()) item->unload();
    for (const auto& item : mWatchList) item->unload();
    for (const auto& item : mLoadedList) item->unload();
    reset();
}

void BulkLoader::dump() const {
    const auto dumpList = [](const char* heading, const Items& items) {
        Logger::debug(heading);
        for (const auto& item : items) Logger::debug(Value(item));
    };
    dumpList("Queued:", mLoadQueue);
    dumpList("Loading:", mWatchList);
    dumpList("Loaded:", mLoadedList);
    dumpList("Failed:", mFailedList);
}

} // namespace brax
