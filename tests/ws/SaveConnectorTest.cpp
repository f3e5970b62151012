#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>

#include "platform/io/StorageRecord.hpp"
#include "platform/net/HttpExchange.hpp"
#include "ws/ConnectorTest.hpp"
#include "ws/QTRVSaveConnector.hpp"

namespace ws {
namespace {

using platform::ByteArray;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

/// As the game judges progress, here the greater text is the further.
platform::ByteArray furthest(const ByteArray& found, const ByteArray& ours) {
    return found.str() > ours.str() ? found : ours;
}

/// What a record holds, as "bytes@time".
std::string contentOf(const std::string& saveText) {
    const SaveText save = SaveText::parse(saveText);
    return save.bytes.str() + "@" + std::to_string(static_cast<std::int64_t>(save.time.value_or(-1)));
}

struct SaveConnectorTest : tests::ConnectorTest {
    Ref<QTRVSaveConnector> saves;
    /// Whether the connector may tell which progress is further.
    bool isMerging = false;

    void start(bool standAlone = false) {
        if (saves) saves->dispose();
        saves = make<QTRVSaveConnector>(status, standAlone);
        if (isMerging) saves->merge = furthest;
        note(saves->onSaveRetrieved, "retrieved");
        note(saves->onError, "error");
        saves->initialize();
    }

    std::string data() const { return saves->saveData() ? saves->saveData()->str() : "(none)"; }
    static std::string slot() { return platform::StorageRecord(SLOT).bytes("bytes").value_or("(none)"); }
    /// The contents of the player's records on the platform.
    std::vector<std::string> records() const {
        std::vector<std::string> contents;
        for (const std::string& text : service.savesOf(42)) contents.push_back(contentOf(text));
        return contents;
    }
    /// The requests since the last call.
    std::vector<std::string> requests() {
        const auto all = service.requests();
        return {all.begin() + static_cast<std::ptrdiff_t>(std::exchange(mSeen, all.size())), all.end()};
    }
    std::string now() const { return std::to_string(static_cast<std::int64_t>(host.epochTime())); }

    static constexpr const char* SLOT = "com.ostrel.kws.167.42";
    static constexpr const char* FIND = "GET /user/42/game_save/167";
    std::size_t mSeen = 0;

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
    // An update that the platform did not store is tried once more, on the record that a lookup finds.
    EXPECT_THAT(stored, ElementsAre(true, true));
    EXPECT_EQ(std::ranges::count(service.calls(), "/user/42/game_save/167"), 2);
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

TEST_F(SaveConnectorTest, ASaveAfterAFailedRetrievalKeepsTheFurtherProgressOfTheRecordItFinds) {
    isMerging = true;
    connectAs(42);
    const struct {
        const char *stored, *saved, *kept;
        std::vector<std::string> sent;
    } cases[] = {
        {"lvl2", "lvl1", "lvl2", {FIND, FIND}},
        {"lvl1", "lvl2", "lvl2", {FIND, FIND, "PUT /game_save/1"}},
    };
    for (const auto& [stored, saved, kept, sent] : cases) {
        service.storeSave(42, SaveText{ByteArray(stored), 5}.toString());
        server.script("/user/42/game_save/167", Reply{"", 500});
        requests();
        start();
        EXPECT_THAT(settle(), ElementsAre("error"));
        saves->save(ByteArray(saved));
        settle();
        EXPECT_THAT(records(), ElementsAre(testing::StartsWith(std::string(kept) + "@"))) << saved;
        EXPECT_EQ(slot(), kept);
        EXPECT_EQ(data(), kept);
        EXPECT_EQ(requests(), sent) << saved;
    }
}

TEST_F(SaveConnectorTest, ACreateWhoseAnswerIsLostIsFoundByTheNextSave) {
    isMerging = true;
    connectAs(42);
    for (const bool isLate : {true, false}) {
        service.forgetSaves(42);
        start();
        settle();
        requests();
        server.script("/game_save", isLate ? Mishap::STALL : Mishap::LOSE);
        saves->save(ByteArray("one"));
        awaitCalls(server.requests().size() + 1);
        if (isLate) host.stall(platform::HttpExchange::TIME_LIMIT_MS);
        EXPECT_THAT(settle(), ElementsAre("error"));
        server.release();

        saves->save(ByteArray("two"));
        const std::string savedAt = now();
        settle();
        EXPECT_THAT(records(), ElementsAre("two@" + savedAt)) << isLate;
        EXPECT_THAT(requests(), ElementsAre("POST /game_save", FIND, testing::StartsWith("PUT /game_save/")));
    }
}

TEST_F(SaveConnectorTest, AnUpdateOfARecordThatIsGoneGoesToTheRecordFoundOrToANewOne) {
    isMerging = true;
    connectAs(42);
    service.storeSave(42, SaveText{ByteArray("lvl1"), 5}.toString());
    start();
    settle();
    std::vector<bool> stored;
    saves->onSaveComplete.addDelegate(this, [&](bool isStored) { stored.push_back(isStored); });
    requests();

    service.forgetSaves(42);
    saves->save(ByteArray("lvl2"));
    std::string savedAt = now();
    settle();
    EXPECT_THAT(records(), ElementsAre("lvl2@" + savedAt));
    EXPECT_THAT(requests(), ElementsAre("PUT /game_save/1", FIND, "POST /game_save"));

    service.forgetSaves(42);
    service.storeSave(42, SaveText{ByteArray("lvl3"), 5}.toString());
    saves->save(ByteArray("lvl4"));
    settle();
    saves->save(ByteArray("lvl5"));
    savedAt = now();
    settle();
    EXPECT_THAT(records(), ElementsAre("lvl5@" + savedAt));
    EXPECT_THAT(requests(), ElementsAre("PUT /game_save/2", FIND, "PUT /game_save/3", "PUT /game_save/3"));
    EXPECT_THAT(stored, ElementsAre(true, true, true));
}

TEST_F(SaveConnectorTest, ProgressThatMissedThePlatformGoesOutAtTheNextStartAndOnlyThen) {
    isMerging = true;
    connectAs(42);
    for (const bool isKilled : {false, true}) {
        platform::StorageRecord(SLOT).clear();
        service.storeSave(42, SaveText{ByteArray("lvl1"), 5}.toString());
        start();
        settle();
        server.script("rest/game_save/1", Reply{"", 500});
        saves->save(ByteArray("lvl2"));
        const std::string savedAt = now();
        if (isKilled)
            awaitCalls(server.requests().size() + 1);
        else
            EXPECT_THAT(settle(), ElementsAre("error"));
        requests();

        start();
        EXPECT_THAT(settle(), testing::Contains("retrieved"));
        EXPECT_THAT(records(), ElementsAre("lvl2@" + savedAt)) << isKilled;
        EXPECT_EQ(data(), "lvl2");
        EXPECT_THAT(requests(), ElementsAre(FIND, "PUT /game_save/1"));
        start();
        settle();
        EXPECT_THAT(requests(), ElementsAre(FIND));
    }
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
