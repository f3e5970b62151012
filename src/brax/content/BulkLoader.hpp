#pragma once

#include <array>
#include <map>

#include "brax/content/ILoadable.hpp"
#include "brax/struct/List.hpp"
#include "brax/struct/TimeSpan.hpp"
#include "brax/struct/VectorList.hpp"

namespace platform {
class Timer;
}

namespace brax {

/// Loads a batch of loadables, so many at a time. It polls them instead of listening to them, and it
/// completes whether or not some failed: each of those raises `onError` once.
class BulkLoader final : public Object, public ILoadable, public IDisposable {
public:
    using Items = VectorList<Ref<ILoadable>>;

    static constexpr int NO_LIMIT = 2147483647;

    explicit BulkLoader(int numSimultaneous = NO_LIMIT, const TimeSpan& pollInterval = TimeSpan(100));

    bool isLoading() const override { return mState == LoaderState::LOADING; }
    bool isLoaded() const override { return mState == LoaderState::LOADED; }
    const Items& failedList() const { return mFailedList; }
    Ref<const Error> lastError() const override { return mError; }

    // As of the last poll. Failed items count in none of them.
    double bytesLoaded() const override { return mBytesLoaded; }
    double bytesTotal() const override { return mBytesTotal; }
    /// From 0 to 1.
    double percentLoaded() const { return mPercentLoaded; }
    /// Over the last ten polls.
    double bytesPerSecond() const;

    std::size_t filesTotal() const;
    std::size_t filesLoaded() const { return mLoadedList.count(); }

    /// Logs a line for each poll, under `traceName`.
    void setTracing(bool tracing) { mTrace = tracing; }
    std::string traceName = "loader";

    /// Queues the item, unless it is queued, loading or loaded already.
    void add(const Ref<ILoadable>& item);

    template <class Item, ListKind KIND>
    void add(const BasicList<Item, KIND>& items) {
        for (const Item& item : items) add(item);
    }

    /// One poll. The first starts the batch, and a timer repeats it.
    void load() override;
    /// Stops polling; items that are loading go on.
    void stop();
    /// Stops, and forgets all items without unloading them.
    void reset();
    /// Drops the subscribers. Call `unload` first.
    void dispose() override;
    void unload() override;

    void dump() const;

private:
    enum class LoaderState { INIT, LOADING, LOADED, STOPPED };

    void collectFinished();
    void startQueued();
    void start(const Ref<ILoadable>& item);
    void measure();

    int mNumSimultaneous;
    Ref<platform::Timer> mPollTimer;
    Items mLoadQueue;
    Items mWatchList;
    Items mLoadedList;
    Items mFailedList;
    /// The errors that watched items threw out of their `load`.
    std::map<const ILoadable*, Ref<const Error>> mThrown;
    double mBytesLoaded = 0;
    double mBytesTotal = 0;
    double mPercentLoaded = 0;
    std::array<double, 10> mDownloadHistory{};
    std::size_t mDownloadHistoryPos = 0;
    Ref<const Error> mError;
    bool mTrace = false;
    LoaderState mState = LoaderState::INIT;
};

} // namespace brax
