/*
 * Reports finished tasks through a tracking connector to a scripted server and checks which of
 * them the service took, as lines such as "42 later". A report is a completeTask followed by
 * commitTasks, and settle() then lets the traffic end and returns the errors noted meanwhile. A
 * restart replaces the connector while the service and the stored record live on, so what a new
 * connector sends comes from that record. Replies must be scripted before the report that is to
 * meet them.
 */
#include "ws/ConnectorTest.hpp"
#include "ws/QTRVTrackingConnector.hpp"
#include "ws/UnsentRecord.hpp"

namespace ws {
namespace {

using testing::ElementsAre;

struct TrackingConnectorTest : tests::ConnectorTest {
    Ref<QTRVTrackingConnector> tracking = make<QTRVTrackingConnector>(status);

    void report(const char* name) {
        tracking->completeTask(name);
        tracking->commitTasks();
    }

    /// What earlier runs of ada left unanswered, the oldest first; the newest goes out first.
    static constexpr const char* KEPT[] = {"tq_completed_level_1", "tq_retired_task_2", "tq_ignited_gas_3",
                                           "tq_completed_level_4"};
    // The name ends in the 42 that the tests pass to connectAs, so the two must change together.
    // The object is const although setTasks is called on it: the tasks live in storage, not in
    // here.
    const UnsentRecord kept{"com.ostrel.kws.167.42"};

    void keepFromEarlierRuns() { kept.setTasks({std::begin(KEPT), std::end(KEPT)}); }
    std::vector<std::string> accepted(std::initializer_list<const char*> names) const {
        std::vector<std::string> lines;
        for (const char* name : names) lines.push_back(std::string("42 ") + name);
        return lines;
    }
    /// The next start of the game.
    void restart() {
        // The old connector is disposed before the new one is made, so two are not at work on one
        // record.
        tracking->dispose();
        tracking = make<QTRVTrackingConnector>(status);
        tracking->initialize();
        settle();
    }
    // Counts calls rather than accepted tasks, so an equal count before and after a start shows
    // that it sent nothing.
    std::size_t reportsSent() const { return std::ranges::count(service.calls(), "/task_completion"); }
};

TEST_F(TrackingConnectorTest, TasksGoOutNewestFirstAndOnlyThoseOfAUser) {
    // Nobody is connected yet, and the final list shows that this task is not held back for the
    // user who comes later.
    report("dropped");
    connectAs(42);
    tracking->completeTask("a");
    tracking->completeTask("b");
    report("b");
    settle();
    // One commit carries a, b and b. They arrive in reverse, and the repeated b is not merged.
    EXPECT_THAT(service.tasks(), ElementsAre("42 b", "42 b", "42 a"));
}

TEST_F(TrackingConnectorTest, EachTaskArrivesOnceWhateverBefallsTheOthers) {
    connectAs(42);
    note(tracking->onError, "error");
    // The script is used up in order: the first report stalls, the second is dropped, the third is
    // answered normally. Awaiting the call of one report before making the next keeps that
    // pairing.
    server.script("/task_completion", Mishap::STALL);
    server.script("/task_completion", Mishap::DROP);
    report("slow");
    awaitCalls(3);
    report("lost");
    awaitCalls(4);
    report("quick");
    server.release();
    // The single error belongs to "lost"; a reply that is merely late raises none.
    EXPECT_THAT(settle(), ElementsAre("error"));
    report("later");
    settle();
    EXPECT_THAT(service.tasks(), testing::UnorderedElementsAre("42 slow", "42 lost", "42 quick", "42 later"));
}

TEST_F(TrackingConnectorTest, AReportThatThePlatformRefusesIsSentAgainAfterTheNextWin) {
    connectAs(42);
    note(tracking->onError, "error");
    // Hides the fixture's helper of the same name. It grows by two lines a round, "later" before
    // the older "refused", because the service's list is not emptied between rounds.
    std::vector<std::string> accepted;
    for (const Reply& refusal : {Reply{R"(["Access denied"])", 403}, Reply{"", 500}}) {
        server.script("/task_completion", refusal);
        report("refused");
        EXPECT_THAT(settle(), ElementsAre("error")) << refusal.status;
        report("later");
        settle();
        accepted.insert(accepted.end(), {"42 later", "42 refused"});
        EXPECT_EQ(service.tasks(), accepted) << refusal.status;
    }
}

TEST_F(TrackingConnectorTest, ReportsThatMissedThePlatformGoOutAtTheNextStartAndOnlyOnce) {
    connectAs(42);
    note(tracking->onError, "error");
    server.script("/task_completion", Reply{"", 500});
    report("refused");
    EXPECT_THAT(settle(), ElementsAre("error"));
    server.script("/task_completion", Mishap::DROP);
    report("killed");
    // Waits until the server has seen one more call, then disposes without settling, so the
    // connector goes away before the report is confirmed.
    awaitCalls(service.calls().size() + 1);
    tracking->dispose();

    // The first start delivers both tasks and the second must add nothing. The loop does not use
    // restart(), which would dispose a connector that is already disposed.
    for (int start = 0; start < 2; ++start) {
        tracking = make<QTRVTrackingConnector>(status);
        tracking->initialize();
        settle();
        EXPECT_THAT(service.tasks(), testing::UnorderedElementsAre("42 refused", "42 killed")) << start;
        tracking->dispose();
    }

    service.recognise(43);
    status->initialize();
    settle();
    tracking = make<QTRVTrackingConnector>(status);
    tracking->initialize();
    settle();
    // Both lines are from user 42; nothing of theirs may go out under 43.
    EXPECT_EQ(service.tasks().size(), 2u);
}

TEST_F(TrackingConnectorTest, EachKeptReportGoesOnItsOwnAndOnlyARefusalForGoodIsDropped) {
    connectAs(42);
    keepFromEarlierRuns();
    service.refuseTask("tq_retired_task_2");
    // All go out at once, so the platform fails the newest by its name.
    service.refuseTask("tq_completed_level_4", {"", 500}, 1);
    restart();
    EXPECT_THAT(service.tasks(),
                testing::IsSupersetOf(accepted({"tq_completed_level_1", "tq_ignited_gas_3"})));
    EXPECT_THAT(kept.tasks(), testing::Not(testing::Contains("tq_retired_task_2")));

    restart();
    EXPECT_THAT(service.tasks(), testing::UnorderedElementsAreArray(accepted(
                                     {"tq_completed_level_1", "tq_ignited_gas_3", "tq_completed_level_4"})));
    EXPECT_THAT(kept.tasks(), testing::IsEmpty());
    const std::size_t sent = reportsSent();
    restart();
    EXPECT_EQ(reportsSent(), sent);
}

TEST_F(TrackingConnectorTest, TheStatusOfARefusalDecidesWhetherAKeptReportIsDroppedWithABodyOrWithout) {
    connectAs(42);
    const struct {
        Reply refusal;
        bool isKept;
    } cases[] = {
        {{R"(["Unknown task"])", 404}, false},
        {{"", 404}, false},
        {{"<html>Bad request</html>", 400}, false},
        {{"", 400}, false},
        {{"", 429}, true},
        {{"", 503}, true},
    };
    for (const auto& [refusal, isKept] : cases) {
        kept.setTasks({"tq_retired_task_2"});
        // The refusal holds for one attempt. With 429 the record still has one task after the
        // first start, and the second start sends it and empties the record; with 404 the record
        // is empty at once and the second start sends nothing.
        service.refuseTask("tq_retired_task_2", refusal, 1);
        restart();
        EXPECT_EQ(kept.tasks().size(), isKept ? 1u : 0u) << refusal.status << " " << refusal.body;
        const std::size_t sent = reportsSent();
        restart();
        EXPECT_EQ(reportsSent(), sent + (isKept ? 1 : 0)) << refusal.status << " " << refusal.body;
        EXPECT_THAT(kept.tasks(), testing::IsEmpty());
    }
}

TEST_F(TrackingConnectorTest, AnAnsweredReportIsNotSentAgainThoughTheKeptRecordCannotBeRewritten) {
    connectAs(42);
    keepFromEarlierRuns();
    // Created after the record is written, as the setup needs the disk itself, and in force until
    // the test ends, so it covers both starts.
    const tests::FullDisk full;
    restart();
    EXPECT_EQ(reportsSent(), 4u);
    restart();
    EXPECT_EQ(reportsSent(), 4u);
    EXPECT_EQ(service.tasks().size(), 4u);
}

} // namespace
} // namespace ws
