#include "ws/QTRVTrackingConnector.hpp"

#include "ws/QTRVStatusConnector.hpp"
#include "ws/QTRVTrackingService.hpp"
#include "ws/UnsentRecord.hpp"

namespace ws {

namespace {

/// A signed-in player is never a stand-alone one.
constexpr bool STAND_ALONE = false;

/// Whether the platform has answered that it will never take the report, as it does for a task that it does
/// not know; its status tells, with a body or without one. A refusal of the player's session or token, or one
/// that asks for patience, is not that: the report may be taken later.
bool isRefusedForGood(const brax::WebRequestError& error) {
    const int status = error.status();
    return status >= 400 && status < 500 && status != 401 && status != 403 && status != 408 && status != 429;
}

} // namespace

QTRVTrackingConnector::QTRVTrackingConnector(Ref<QTRVStatusConnector> status)
    : QTRVConnector(make<QTRVTrackingService>(status->config.endpoint), status->config.tracing),
      mStatus(std::move(status)) {}

void QTRVTrackingConnector::initialize() {
    if (mStatus->userId() == 0) return;
    readKept();
    // A name that fails at once goes back to the queue; this sends it once.
    const std::map<std::uint64_t, std::string> kept = mWaiting;
    for (auto task = kept.rbegin(); task != kept.rend(); ++task) send(*task);
}

void QTRVTrackingConnector::readKept() {
    const int uid = mStatus->userId();
    if (uid == mReader) return;
    mReader = uid;
    mWaiting.clear();
    for (const std::string& name :
         UnsentRecord(UnsentRecord::slotName(STAND_ALONE, mStatus->config.gameId, uid)).tasks())
        mWaiting.emplace(++mReportCount, name);
}

void QTRVTrackingConnector::keep() const {
    std::map<std::uint64_t, std::string> all = mWaiting;
    all.insert(mSending.begin(), mSending.end());
    std::vector<std::string> names;
    for (const auto& [number, name] : all) names.push_back(name);
    UnsentRecord(UnsentRecord::slotName(STAND_ALONE, mStatus->config.gameId, mReader)).setTasks(names);
}

void QTRVTrackingConnector::completeTask(const std::string& name) {
    if (mStatus->userId() == 0) return;
    readKept();
    mWaiting.emplace(++mReportCount, name);
    keep();
}

void QTRVTrackingConnector::commitTasks() {
    if (mStatus->userId() == 0) return;
    readKept();
    if (!mWaiting.empty()) send(*mWaiting.rbegin());
}

void QTRVTrackingConnector::send(Task task) {
    mWaiting.erase(task.first);
    mSending.insert(task);
    call(QTRVTrackingService::COMPLETE_TASK, {mStatus->user.get("uid"), task.second, mStatus->token},
         {this, [this, task] { onAnswered(task); }},
         {this, [this, task](const brax::WebRequestError& error) { onFailed(task, error); }});
}

void QTRVTrackingConnector::onAnswered(const Task& task) {
    mSending.erase(task.first);
    keep();
    commitTasks();
}

void QTRVTrackingConnector::onFailed(const Task& task, const brax::WebRequestError& error) {
    mSending.erase(task.first);
    if (isRefusedForGood(error))
        keep();
    else
        mWaiting.insert(task);
}

} // namespace ws
