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

} // namespace
} // namespace ws
