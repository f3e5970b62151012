/*
 * Checks that a save connector and a tracking connector can share one record of unsent work
 * without losing or repeating any of it. Each round makes one save and one task fail, so that the
 * record holds both, restarts on a full disk, and then looks at the storage folder, the service's
 * save and the calls of a further start.
 */
#include "ws/UnsentRecord.hpp"

#include "platform/io/StorageRecord.hpp"
#include "ws/ConnectorTest.hpp"
#include "ws/QTRVSaveConnector.hpp"
#include "ws/QTRVTrackingConnector.hpp"

namespace ws {
namespace {

using platform::ByteArray;
using testing::ElementsAre;

/// The save and the tracking connector of a player, who keep what they have not sent in one record.
struct UnsentRecordTest : tests::ConnectorTest {
    static constexpr const char* SLOT = "com.ostrel.kws.167.42";
    static constexpr const char* TASK = "tq_completed_level_1";

    Ref<QTRVSaveConnector> saves;
    Ref<QTRVTrackingConnector> tracking;

    /// The next start of the game. Either connector may be answered first; here they go one after the other.
    void restart(bool isReportFirst = false) {
        // Both references are empty until the first restart and are set together, so testing one
        // is enough.
        if (saves) {
            saves->dispose();
            tracking->dispose();
        }
        saves = make<QTRVSaveConnector>(status, false);
        tracking = make<QTRVTrackingConnector>(status);
        if (isReportFirst) tracking->initialize();
        settle();
        saves->initialize();
        settle();
        if (!isReportFirst) tracking->initialize();
        settle();
    }

    /// The names of the files in the storage folder.
    std::vector<std::string> stored() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(host.storageFolder()))
            names.push_back(entry.path().filename());
        // A directory iterator promises no order, so the names are sorted to make the list
        // comparable.
        std::ranges::sort(names);
        return names;
    }
};

TEST_F(UnsentRecordTest, OnAFullDiskItIsDeletedOnceAllThatItHeldIsConfirmedInEitherOrder) {
    connectAs(42);
    for (const bool isReportFirst : {false, true}) {
        // Puts the round back to an empty record and an old save, so the second order gains
        // nothing from the first.
        platform::StorageRecord(SLOT).clear();
        service.storeSave(42, SaveText{ByteArray("lvl6"), 5}.toString());
        restart();
        server.script("rest/game_save/1", Reply{"", 500});
        service.refuseTask(TASK, {"", 500}, 1);
        saves->saveNewGame(ByteArray("lvl0"));
        tracking->completeTask(TASK);
        tracking->commitTasks();
        settle();
        // Without both entries in the record the rest would prove nothing, hence assertions that
        // end the test.
        ASSERT_THAT(UnsentRecord(SLOT).tasks(), ElementsAre(TASK));
        ASSERT_TRUE(UnsentRecord(SLOT).newGame());

        {
            // The disk is full only within these braces; the start that follows can write again.
            const tests::FullDisk full;
            restart(isReportFirst);
        }
        EXPECT_THAT(stored(), ElementsAre(std::string(SLOT) + ".record")) << isReportFirst;
        EXPECT_EQ(SaveText::parse(service.savesOf(42).at(0)).bytes.str(), "lvl0");
        // Marks where the next start's calls begin. That start may only load the save: a call that
        // sent the save or the task again would lengthen the slice.
        const std::size_t before = service.calls().size();
        restart();
        const std::vector<std::string> calls = service.calls();
        EXPECT_THAT(std::vector(calls.begin() + static_cast<std::ptrdiff_t>(before), calls.end()),
                    ElementsAre("/user/42/game_save/167"))
            << isReportFirst;
    }
    // One line for each of the two rounds, so the task was accepted once per round.
    EXPECT_EQ(service.tasks(), std::vector<std::string>(2, std::string("42 ") + TASK));
}

} // namespace
} // namespace ws
