#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>

#include "platform/io/StorageRecord.hpp"
#include "ws/ConnectorTest.hpp"
#include "ws/QTRVSaveConnector.hpp"

namespace ws {
namespace {

using platform::ByteArray;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

struct SaveConnectorTest : tests::ConnectorTest {
    Ref<QTRVSaveConnector> saves;

    void start(bool standAlone = false) {
        saves = make<QTRVSaveConnector>(status, standAlone);
        note(saves->onSaveRetrieved, "retrieved");
        note(saves->onError, "error");
        saves->initialize();
    }

    std::string data() const { return saves->saveData() ? saves->saveData()->str() : "(none)"; }

    static void writeSlot(const std::string& name, const std::string& bytes, double time) {
        platform::StorageRecord slot(name);
        slot.setBytes("bytes", bytes);
        slot.setNumber("timestamp", time);
        slot.flush();
    }
};

TEST_F(SaveConnectorTest, WithoutAUserOnlyTheSlotIsUsedAndTheFallbackIsOnlyRead) {
    writeSlot("com.ostrel.kws.167.0", "online", 1);
    start(true);
    EXPECT_FALSE(saves->hasAnySave());

    writeSlot("com.ostrel.sa.167", "old", 1);
    start(true);
    EXPECT_EQ(data(), "old");
    saves->save(ByteArray("new"));
    start(true);
    EXPECT_EQ(data(), "new");
    EXPECT_EQ(platform::StorageRecord("com.ostrel.sa.167").bytes("bytes"), "old");
    EXPECT_FALSE(runtime.isPolling());
}

TEST_F(SaveConnectorTest, TheLocalCopyStaysWhenItIsNewerOrThePlatformHasNoSoundOne) {
    connectAs(42);
    const auto record = [](const std::string& text) { return R"({"id":"3","save_data":")" + text + "\"}"; };
    const struct {
        double localTime;
        std::string reply, event, data;
    } cases[] = {
        {100, record("d2Vi+T:99"), "retrieved", "local"},
        {100, record("d2Vi+T:100"), "retrieved", "web"},
        {100, record("d2Vi"), "retrieved", "web"},
        {0, record("d2Vi+T:-5"), "retrieved", "web"},
        {100, "[false]", "retrieved", "local"},
        {100, record("d2V*+T:200"), "error", "local"},
        {100, record("d2Vi+T:soon"), "error", "local"},
        {100, record("+T:200"), "error", "local"},
        {100, R"({"save_data":"d2Vi"})", "error", "local"},
        {100, R"(["Access denied"])", "error", "local"},
        {100, "<html>", "error", "local"},
    };
    for (const auto& [localTime, reply, event, expected] : cases) {
        writeSlot("com.ostrel.kws.167.42", "local", localTime);
        server.script("/user/42/game_save/167", Reply{reply});
        start();
        EXPECT_EQ(status->status(), "Retrieving previous save...");
        EXPECT_THAT(settle(), ElementsAre(event)) << reply;
        EXPECT_EQ(data(), expected) << reply;
        EXPECT_EQ(status->status(), "");
    }
}

TEST_F(SaveConnectorTest, QuickSavesMakeOneRecordThatEndsWithTheLast) {
    connectAs(42);
    start();
    settle();
    for (const char* bytes : {"one", "two", "web"}) saves->save(ByteArray(bytes));
    const std::string time = std::to_string(static_cast<std::int64_t>(host.epochTime()));
    settle();
    EXPECT_THAT(service.savesOf(42), ElementsAre("d2Vi+T:" + time));

    service.storeSave(42, "bmV3");
    saves->getSave();
    settle();
    EXPECT_EQ(service.calls().back(), "/game_save/1");
    EXPECT_EQ(data(), "new");
}

TEST_F(SaveConnectorTest, ASaveThatThePlatformMissedIsKeptAndTheNextGoesOut) {
    connectAs(42);
    service.storeSave(42, "b2xk+T:1");
    start();
    settle();
    std::vector<bool> stored;
    saves->onSaveComplete.addDelegate(this, [&](bool isStored) { stored.push_back(isStored); });

    server.script("/game_save/1", Mishap::DROP);
    server.script("/game_save/1", Reply{R"({"id":0})"});
    for (const char* bytes : {"one", "two", "web"}) {
        saves->save(ByteArray(bytes));
        settle();
        EXPECT_EQ(data(), bytes);
    }
    EXPECT_THAT(stored, ElementsAre(false, true));
    EXPECT_THAT(service.savesOf(42), ElementsAre(StartsWith("d2Vi+T:")));
}

TEST_F(SaveConnectorTest, StartsThatCannotReadThePlatformStillMakeOneRecord) {
    connectAs(42);
    const std::string find = "/user/42/game_save/167";
    for (const char* bytes : {"one", "two"}) {
        server.script(find, Mishap::GARBLE);
        if (bytes == std::string("one"))
            server.script(find, Mishap::DROP);
        else
            server.script(find, Reply{R"(["Access denied"])", 403});
        start();
        EXPECT_THAT(settle(), ElementsAre("error"));
        saves->save(ByteArray("kept"));
        EXPECT_THAT(settle(), ElementsAre("error"));
        EXPECT_EQ(platform::StorageRecord("com.ostrel.kws.167.42").bytes("bytes"), "kept");
        saves->save(ByteArray(bytes));
        EXPECT_THAT(settle(), IsEmpty());
        EXPECT_EQ(data(), bytes);
    }
    EXPECT_THAT(service.savesOf(42), ElementsAre(StartsWith("dHdv+T:")));
    EXPECT_THAT(service.calls(), ElementsAre("/user/token", "/system/connect", find, find, find, "/game_save",
                                             find, find, find, "/game_save/1"));
}

TEST(SaveSlot, AKillAtAnyByteOfASaveLeavesTheOldProgress) {
    tests::TestRuntime world;
    const auto saves = make<QTRVSaveConnector>(make<QTRVStatusConnector>(QTRVConfig()), true);
    saves->save(ByteArray("old"));

    int outcome = 0;
    for (rlim_t written = 0; written == 0 || WIFSIGNALED(outcome); ++written) {
        ASSERT_LT(written, 200u);
        const pid_t child = fork();
        if (child == 0) {
            std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
            const rlimit limit{written, written};
            setrlimit(RLIMIT_FSIZE, &limit);
            saves->save(ByteArray("new"));
            _exit(0);
        }
        ASSERT_EQ(waitpid(child, &outcome, 0), child);
        EXPECT_EQ(platform::StorageRecord("com.ostrel.sa..0").bytes("bytes"),
                  WIFSIGNALED(outcome) ? "old" : "new")
            << written;
    }
}

} // namespace
} // namespace ws
