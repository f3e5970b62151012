#include "ws/QTRVTrackingConnector.hpp"

#include "ws/QTRVStatusConnector.hpp"
#include "ws/QTRVTrackingService.hpp"
#include "ws/UnsentRecord.hpp"

namespace ws {

namespace {
/// A signed-in player is never a stand-alone one.
constexpr bool STAND_ALONE = false;
} // namespace

QTRVTrackingConnector::QTRVTrackingConnector(Ref<QTRVStatusConnector> status)
    : QTRVConnector(make<QTRVTrackingService>(status->config.endpoint), status->config.tracing),
      mStatus(std::move(status)) {}

void QTRVTrackingConnector::initialize() {
    // Each reply sends the next.
    commitTasks();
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
    if (mWaiting.empty()) return;
    const Task task = *mWaiting.rbegin();
    mWaiting.erase(task.first);
    mSending.insert(task);
    call(QTRVTrackingService::COMPLETE_TASK, {mStatus->user.get("uid"), task.second, mStatus->token},
         {this, [this, task] { onAnswered(task); }}, {this, [this, task] {
                                                          mSending.erase(task.first);
                                                          mWaiting.insert(task);
                                                      }});
}

void QTRVTrackingConnector::onAnswered(const Task& task) {
    mSending.erase(task.first);
    keep();
    commitTasks();
}

} // namespace ws
