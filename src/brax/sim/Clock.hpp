#pragma once

#include <algorithm>
#include <cstdint>

#include "brax/object/IDisposable.hpp"
#include "brax/sim/UpdateList.hpp"

namespace brax {

/// Hands the frame time on to its subscribers, scaled, while it runs. It starts stopped.
///
/// So that the loop may rest, what it updates tells it how soon the next update matters to it: an alarm
/// when it triggers next, whatever moves on at every update (a tween, say) with 0, and what waits for an
/// event with `needNoUpdate`. A member of an update list whose update says nothing, itself or through what
/// it updates, is taken to move on at every update, and so is a root clock's update that changes the display
/// beyond what the answers cover (`coverChanges`): what moves without a word may move on.
class Clock : public Object, public IUpdateable, public IDisposable {
public:
    /// In an update: the caller needs the next one within that many milliseconds of the updating clock.
    /// Anywhere else in a frame, as after the clock's update, the next frame comes at the frame rate, and its
    /// update asks again.
    static void needUpdateWithin(double milliseconds);
    /// In an update: the caller waits for an event before it needs another.
    static void needNoUpdate();
    /// How many times updates have said what they need, so that a list can tell a member that said nothing.
    static std::uint64_t answerCount() { return sAnswers; }
    /// In an update: that many changes of the display tree are steps that the caller's answer accounts for.
    static void coverChanges(std::uint64_t count) { sCoveredChanges += count; }
    /// Counts the root clock's updates, so that what is updated more than once in one can tell.
    static std::uint64_t updateCount() { return sUpdateCount; }

    explicit Clock(bool isRoot = false) : mIsRoot(isRoot) {}

    bool isRoot() const { return mIsRoot; }
    bool isRunning() const { return mRunning; }
    virtual void setTrackPerformance(bool track) { mTrackPerf = track; }
    /// The scaled time that has passed while running.
    virtual TimeSpan elapsedTime() const { return mElapsedTime; }
    virtual double timeScale() const { return mTimeScale; }
    virtual void setTimeScale(double scale);
    /// The mean time that an update takes, where that is measured.
    virtual double avgMs() const { return 0; }

    virtual void resetTime() { mElapsedTime.zero(); }
    virtual void start() { mRunning = true; }
    virtual void stop() { mRunning = false; }
    virtual void clear() { mUpdateList.clear(); }

    /// Scales `dt` in place.
    void update(TimeSpan& dt) override;

    /// By `Ref` to own the subscriber, by pointer not to.
    virtual void addObject(UpdateList::Member object) { mUpdateList.add(std::move(object)); }
    virtual void removeObject(const IUpdateable* object) { mUpdateList.remove(object); }

    void dispose() override;

protected:
    bool tracksPerformance() const { return mTrackPerf; }
    /// For the root clock: begins an update and its count of what is due, and ends it; `updateDue` gives how
    /// soon the next is.
    static void beginUpdate();
    static void endUpdate();
    static double updateDue() { return sUpdateDue; }

private:
    static inline double sUpdateDue = 0;
    static inline std::uint64_t sAnswers = 0;
    static inline std::uint64_t sCoveredChanges = 0;
    /// The display's revision and the covered changes as the root clock's update began.
    static inline std::uint64_t sRevisionBefore = 0;
    static inline std::uint64_t sCoveredBefore = 0;
    static inline bool sIsInRootUpdate = false;
    static inline std::uint64_t sUpdateCount = 0;

    TimeSpan mElapsedTime;
    double mTimeScale = 1;
    bool mRunning = false;
    bool mIsRoot;
    bool mTrackPerf = false;
    UpdateList mUpdateList;
};

} // namespace brax
