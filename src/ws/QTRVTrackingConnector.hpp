#pragma once

#include "ws/QTRVConnector.hpp"

namespace ws {

class QTRVStatusConnector;

/// Reports the learning tasks of a signed-in player, the newest first. Without such a player it drops them.
///
/// Each name is kept beside the player's local save slot from its report until the platform has answered it,
/// so that a report that fails, or that the end of the run leaves unanswered, goes out at the next start. One
/// that the platform refuses for good is dropped.
class QTRVTrackingConnector : public QTRVConnector {
public:
    explicit QTRVTrackingConnector(Ref<QTRVStatusConnector> status);

    /// Sends what earlier runs of the player left unanswered, each name on its own, so that one that fails
    /// holds none of the others back.
    void initialize();
    void completeTask(const std::string& name);
    /// Sends the newest name that is not under way; each reply sends the next. A name whose request fails
    /// goes back to its place in the queue, unless the platform refused it for good.
    void commitTasks();

private:
    using Task = std::pair<std::uint64_t, std::string>;

    /// Takes up the names that are kept for the signed-in player, once.
    void readKept();
    void keep() const;
    /// A copy, since it leaves the queue.
    void send(Task task);
    void onAnswered(const Task& task);
    void onFailed(const Task& task, const brax::WebRequestError& error);

    Ref<QTRVStatusConnector> mStatus;
    /// The names that are not under way, and those that are, by the order of their reports.
    std::map<std::uint64_t, std::string> mWaiting;
    std::map<std::uint64_t, std::string> mSending;
    std::uint64_t mReportCount = 0;
    /// Whose names have been taken up; 0 for nobody's.
    int mReader = 0;
};

} // namespace ws
