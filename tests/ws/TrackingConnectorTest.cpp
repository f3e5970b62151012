#include "ws/ConnectorTest.hpp"
#include "ws/QTRVTrackingConnector.hpp"

namespace ws {
namespace {

using testing::ElementsAre;

struct TrackingConnectorTest : tests::ConnectorTest {
    Ref<QTRVTrackingConnector> tracking = make<QTRVTrackingConnector>(status);

    void report(const char* name) {
        tracking->completeTask(name);
        tracking->commitTasks();
    }
};

TEST_F(TrackingConnectorTest, TasksGoOutNewestFirstAndOnlyThoseOfAUser) {
    report("dropped");
    connectAs(42);
    tracking->completeTask("a");
    tracking->completeTask("b");
    report("b");
    settle();
    EXPECT_THAT(service.tasks(), ElementsAre("42 b", "42 b", "42 a"));
}

TEST_F(TrackingConnectorTest, EachTaskArrivesOnceWhateverBefallsTheOthers) {
    connectAs(42);
    note(tracking->onError, "error");
    server.script("/task_completion", Mishap::STALL);
    server.script("/task_completion", Mishap::DROP);
    report("slow");
    awaitCalls(3);
    report("lost");
    awaitCalls(4);
    report("quick");
    server.release();
    EXPECT_THAT(settle(), ElementsAre("error"));
    report("later");
    settle();
    EXPECT_THAT(service.tasks(), testing::UnorderedElementsAre("42 slow", "42 lost", "42 quick", "42 later"));
}

TEST_F(TrackingConnectorTest, AReportThatThePlatformRefusesIsSentAgainAfterTheNextWin) {
    connectAs(42);
    note(tracking->onError, "error");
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
    awaitCalls(service.calls().size() + 1);
    tracking->dispose();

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
    EXPECT_EQ(service.tasks().size(), 2u);
}

} // namespace
} // namespace ws
