#pragma once

#include "brax/object/IDisposable.hpp"
#include "brax/sim/UpdateList.hpp"

namespace brax {

/// Hands the frame time on to its subscribers, scaled, while it runs. It starts stopped.
class Clock : public Object, public IUpdateable, public IDisposable {
public:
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

private:
    TimeSpan mElapsedTime;
    double mTimeScale = 1;
    bool mRunning = false;
    bool mIsRoot;
    bool mTrackPerf = false;
    UpdateList mUpdateList;
};

} // namespace brax
