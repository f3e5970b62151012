/*
 * Checks that progress survives failed requests, restarts, several copies of the game and kills in
 * the middle of a write. A save lives in a slot on this computer and in a record on the platform,
 * whose text is the bytes in base64, optionally followed by "+T:" and a time. Most tests connect
 * as user 42, script the server's failures, start a connector, save and settle, and then compare
 * slot, record, connector and requests. The SaveSlot tests work without a platform and let forked
 * children die while they write.
 */
#include <sys/resource.h>
#include <sys/wait.h>

#include <fmt/format.h>

#include <csignal>

#include "platform/io/Files.hpp"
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
    // Plain text order: "lvl2" beats "lvl1", and "fresh" loses to any "lvl", which the new game
    // tests build on. When both are equal, ours is kept.
    return found.str() > ours.str() ? found : ours;
}

/// What a record holds, as "bytes@time".
std::string contentOf(const std::string& saveText) {
    // A record without a time shows as "@-1". The cast drops fractions, as now() does, so the two
    // can be compared as text.
    const SaveText save = SaveText::parse(saveText);
    return save.bytes.str() + "@" + std::to_string(static_cast<std::int64_t>(save.time.value_or(-1)));
}

// Gives each test one connector that can be started over and over, with views of the places where
// progress is kept. The slot and the platform's records outlive a connector, so calling start()
// again acts as the next start of the game.
struct SaveConnectorTest : tests::ConnectorTest {
    Ref<QTRVSaveConnector> saves;
    /// Whether the connector may tell which progress is further.
    bool isMerging = false;

    void start(bool standAlone = false) {
        // The former connector has to let go first, or it would go on working beside the new one
        // on the same slot and status.
        if (saves) saves->dispose();
        saves = make<QTRVSaveConnector>(status, standAlone);
        // Set before initialize(), since that is where the saved progress is looked up and may
        // have to be compared.
        if (isMerging) saves->merge = furthest;
        note(saves->onSaveRetrieved, "retrieved");
        note(saves->onError, "error");
        saves->initialize();
    }

    std::string data() const { return saves->saveData() ? saves->saveData()->str() : "(none)"; }
    // Opens the record afresh, so it shows what was stored and not what the connector holds in
    // memory.
    static std::string slot() { return platform::StorageRecord(SLOT).bytes("bytes").value_or("(none)"); }
    /// The contents of the player's records on the platform.
    std::vector<std::string> records() const {
        std::vector<std::string> contents;
        for (const std::string& text : service.savesOf(42)) contents.push_back(contentOf(text));
        return contents;
    }
    /// The requests since the last call.
    std::vector<std::string> requests() {
        // mSeen keeps how many were given out before: with 3 seen and 5 in the list, the last 2
        // are returned and mSeen becomes 5. Tests also call this just to drop the requests of
        // their preparation.
        const auto all = service.requests();
        return {all.begin() + static_cast<std::ptrdiff_t>(std::exchange(mSeen, all.size())), all.end()};
    }
    // Has to be taken right after a save and before settle(), which runs more frames and may move
    // the host's clock on.
    std::string now() const { return std::to_string(static_cast<std::int64_t>(host.epochTime())); }

    // The last part is the player's id, so each player has a slot of their own; 167 is the number
    // that the lookup below carries too.
    static constexpr const char* SLOT = "com.ostrel.kws.167.42";
    static constexpr const char* FIND = "GET /user/42/game_save/167";
    std::size_t mSeen = 0;

    /// As on another computer.
    static void forgetLocally() {
        // Both have to go. If only the slot were cleared, what is noted as unsent could still
        // reach the platform at the next start and spoil the following case.
        platform::StorageRecord(SLOT).clear();
        platform::StorageRecord(std::string(SLOT) + ".unsent").clear();
    }

    /// A copy of the game that starts beside the others, on this computer and for the same player.
    Ref<QTRVSaveConnector> startCopy(bool standAlone) {
        // Unlike start(), this disposes of nothing, always merges and notes no events. The caller
        // owns the copy and has to dispose of it.
        auto copy = make<QTRVSaveConnector>(status, standAlone);
        copy->merge = furthest;
        copy->initialize();
        return copy;
    }

    static void writeSlot(const std::string& name, const std::string& bytes, double time) {
        // Uses the same keys as the connector's own slot, and flushes so that a connector started
        // next finds the values.
        platform::StorageRecord slot(name);
        slot.setBytes("bytes", bytes);
        slot.setNumber("timestamp", time);
        slot.flush();
    }
};

TEST_F(SaveConnectorTest, WithoutAUserOnlyTheSlotIsUsedAndTheFallbackIsOnlyRead) {
    // An online slot for user 0 must not be mistaken for progress of the stand-alone game.
    writeSlot("com.ostrel.kws.167.0", "online", 1);
    start(true);
    EXPECT_FALSE(saves->hasAnySave());

    // The slot without a user part is the fallback: it is read while there is nothing better. The
    // save goes to another slot, so the fallback still holds "old" at the end while the restart
    // finds "new".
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
    // No merge function is set here, so the times decide: 99 against a local 100 keeps the local
    // copy, while an equal time or none lets the platform win. A reply of [false] means that there
    // is no record, which is no error. Bad base64, a time that is no number, a save without bytes
    // and a record without an id are errors, and none of them touches the local copy.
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
        // Written anew for each case, because a platform copy that won may have taken its place.
        writeSlot("com.ostrel.kws.167.42", "local", localTime);
        server.script("/user/42/game_save/167", Reply{reply});
        start();
        EXPECT_EQ(status->status(), "Retrieving previous save...");
        EXPECT_THAT(settle(), ElementsAre(event)) << reply;
        EXPECT_EQ(data(), expected) << reply;
        // The message about retrieving has to go away after an error as well.
        EXPECT_EQ(status->status(), "");
    }
}

TEST_F(SaveConnectorTest, QuickSavesMakeOneRecordThatEndsWithTheLast) {
    connectAs(42);
    start();
    settle();
    // All three are saved before any request can finish, so the later ones must wait for the
    // create and not send creates of their own.
    for (const char* bytes : {"one", "two", "web"}) saves->save(ByteArray(bytes));
    const std::string time = std::to_string(static_cast<std::int64_t>(host.epochTime()));
    settle();
    EXPECT_THAT(service.savesOf(42), ElementsAre("d2Vi+T:" + time));

    // The text is replaced behind the connector's back and has no time, so it wins over the local
    // copy. The call checked below shows that getSave() asks for the known record by its id and
    // does not look it up by user.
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

    // The answers are used in this order: the drop meets "one", which ends in an error and never
    // completes, and the id 0 meets "two", which is sent again after a lookup. That is why three
    // saves give two completions. The two lookups counted are the one at the start and this one.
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
        // The first answer spoils the lookup at the start, the second the lookup that the save of
        // "kept" makes. Only the third lookup gets through, so only then may the connector create
        // or update.
        server.script(find, Mishap::GARBLE);
        // The std::string makes this compare the text and not two pointers.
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
    // No create or update goes out before a lookup has succeeded. In the first round it finds
    // nothing and a record is created; in the second it finds record 1, which is updated.
    EXPECT_THAT(service.calls(), ElementsAre("/user/token", "/system/connect", find, find, find, "/game_save",
                                             find, find, find, "/game_save/1"));
}

TEST_F(SaveConnectorTest, ASaveAfterAFailedRetrievalKeepsTheFurtherProgressOfTheRecordItFinds) {
    isMerging = true;
    connectAs(42);
    const struct {
        const char *stored, *saved, *kept;
        std::vector<std::string> sent;
        /// Of the platform's record; a save text need not have one.
        std::optional<double> time = 5;
    } cases[] = {
        {"lvl2", "lvl1", "lvl2", {FIND, FIND}},
        {"lvl1", "lvl2", "lvl2", {FIND, FIND, "PUT /game_save/1"}},
        {"lvl2", "lvl1", "lvl2", {FIND, FIND}, std::nullopt},
    };
    // The failed start leaves the connector unaware of the platform's record, so the save has to
    // look it up before it writes. If the record is further, as with "lvl2" found and "lvl1"
    // saved, nothing is sent and slot and data take over the record. Otherwise an update follows
    // the lookup.
    for (const auto& [stored, saved, kept, sent, time] : cases) {
        service.storeSave(42, SaveText{ByteArray(stored), time}.toString());
        server.script("/user/42/game_save/167", Reply{"", 500});
        // Drops the requests made so far, so that the list checked below begins with the start.
        requests();
        start();
        EXPECT_THAT(settle(), ElementsAre("error"));
        saves->save(ByteArray(saved));
        settle();
        EXPECT_THAT(records(), ElementsAre(testing::StartsWith(std::string(kept) + "@"))) << saved;
        EXPECT_EQ(slot(), kept);
        EXPECT_EQ(data(), kept);
        EXPECT_EQ(requests(), sent) << saved;
        // The record's time goes with it, and one that is not known is not made up.
        if (std::string(kept) == stored) {
            EXPECT_EQ(platform::StorageRecord(SLOT).number("timestamp"), time);
        }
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
        // In both cases the platform makes the record and only its answer fails to arrive: STALL
        // holds it beyond the time limit, LOSE never delivers it.
        server.script("/game_save", isLate ? Mishap::STALL : Mishap::LOSE);
        saves->save(ByteArray("one"));
        // The create must have reached the server before time is moved on, or there would be no
        // record for the next save to find.
        awaitCalls(server.requests().size() + 1);
        if (isLate) host.stall(platform::HttpExchange::TIME_LIMIT_MS);
        EXPECT_THAT(settle(), ElementsAre("error"));
        server.release();

        saves->save(ByteArray("two"));
        const std::string savedAt = now();
        settle();
        EXPECT_THAT(records(), ElementsAre("two@" + savedAt)) << isLate;
        // A second POST would leave the player with two records. The lookup finds the one made
        // unnoticed, and the update goes there.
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

    // The connector still believes in record 1. Its update fails, the lookup finds nothing, and so
    // a new record is made, which gets number 2.
    service.forgetSaves(42);
    saves->save(ByteArray("lvl2"));
    std::string savedAt = now();
    settle();
    EXPECT_THAT(records(), ElementsAre("lvl2@" + savedAt));
    EXPECT_THAT(requests(), ElementsAre("PUT /game_save/1", FIND, "POST /game_save"));

    service.forgetSaves(42);
    // This time the lookup finds record 3, made by someone else, and "lvl4" goes there. The next
    // save uses 3 directly, which shows that the connector has learned the new id.
    service.storeSave(42, SaveText{ByteArray("lvl3"), 5}.toString());
    saves->save(ByteArray("lvl4"));
    settle();
    saves->save(ByteArray("lvl5"));
    savedAt = now();
    settle();
    EXPECT_THAT(records(), ElementsAre("lvl5@" + savedAt));
    EXPECT_THAT(requests(), ElementsAre("PUT /game_save/2", FIND, "PUT /game_save/3", "PUT /game_save/3"));
    // Each save reports once, however many requests it took.
    EXPECT_THAT(stored, ElementsAre(true, true, true));
}

TEST_F(SaveConnectorTest, ProgressThatMissedThePlatformGoesOutAtTheNextStartAndOnlyThen) {
    isMerging = true;
    connectAs(42);
    for (const bool isKilled : {false, true}) {
        // Without this the second round would start from the progress of the first and not from
        // the platform's "lvl1".
        platform::StorageRecord(SLOT).clear();
        service.storeSave(42, SaveText{ByteArray("lvl1"), 5}.toString());
        start();
        settle();
        server.script("rest/game_save/1", Reply{"", 500});
        saves->save(ByteArray("lvl2"));
        const std::string savedAt = now();
        // Killed means here that the update has reached the server but its answer is never
        // handled, because the next start() disposes of the connector first. What is still to be
        // sent must therefore be stored before the request ends.
        if (isKilled)
            awaitCalls(server.requests().size() + 1);
        else
            EXPECT_THAT(settle(), ElementsAre("error"));
        requests();

        start();
        EXPECT_THAT(settle(), testing::Contains("retrieved"));
        // The record carries the time of the save and not that of the later sending, so
        // comparisons by time stay right.
        EXPECT_THAT(records(), ElementsAre("lvl2@" + savedAt)) << isKilled;
        EXPECT_EQ(data(), "lvl2");
        EXPECT_THAT(requests(), ElementsAre(FIND, "PUT /game_save/1"));
        // After a successful sending nothing may be left to send, so another start only looks the
        // record up.
        start();
        settle();
        EXPECT_THAT(requests(), ElementsAre(FIND));
    }
}

TEST_F(SaveConnectorTest, TwoCopiesOnOneComputerLoseNoProgressToTheOthersSaves) {
    for (const bool isOnline : {false, true}) {
        if (isOnline) connectAs(42);
        // Both start before either has saved, so each holds in memory a state that the other's
        // saves soon make out of date.
        const std::vector<Ref<QTRVSaveConnector>> copies{startCopy(!isOnline), startCopy(!isOnline)};
        settle();
        const struct {
            std::size_t copy;
            const char *saved, *kept;
            bool isNewGame = false;
        } steps[] = {
            // The second finishes two levels, then the first, which knew of none, finishes one.
            {1, "lvl0", "lvl0"},
            {1, "lvl1", "lvl1"},
            {0, "lvl0", "lvl1"},
            // The other way round.
            {0, "lvl2", "lvl2"},
            {1, "lvl1", "lvl2"},
            // A new game that the player has confirmed starts over all the same, and is played on.
            {1, "fresh", "fresh", true},
            {1, "lvl0", "lvl0"},
        };
        // A save has to be compared with the slot as it is now and not with the copy's own memory:
        // when copy 0 saves "lvl0" after copy 1 reached "lvl1", the slot and copy 0 both end with
        // "lvl1". saveNewGame skips that comparison, or "fresh" would lose to "lvl2".
        for (const auto& [copy, saved, kept, isNewGame] : steps) {
            if (isNewGame)
                copies[copy]->saveNewGame(ByteArray(saved));
            else
                copies[copy]->save(ByteArray(saved));
            settle();
            const std::string step = fmt::format("{} saving {} in copy {}", isOnline, saved, copy);
            EXPECT_EQ(platform::StorageRecord(isOnline ? SLOT : "com.ostrel.sa.167.0").bytes("bytes"),
                      std::string(kept))
                << step;
            EXPECT_EQ(copies[copy]->saveData()->str(), kept) << step;
            if (isOnline) {
                EXPECT_THAT(records(), ElementsAre(StartsWith(std::string(kept) + "@"))) << step;
            }
        }
        // The copies of the first round share the status connector with those of the next, so they
        // must be gone before it connects.
        for (const auto& copy : copies) copy->dispose();
    }
}

TEST_F(SaveConnectorTest, ARecordIsKnownByItsWholeIdAndAnIdThatIsNoneFailsTheReply) {
    connectAs(42);
    service.numberRecordsFrom(101);
    // Another player's record, with number 101. The id 4294967397 is 2^32 + 101, so an id cut to
    // 32 bits would overwrite this one; the last check of each case looks for that.
    service.storeSave(43, "YmVu+T:1");
    const struct {
        std::int64_t first;
        /// How the platform writes the id of the player's record: the JSON text, or empty for its number.
        std::string written;
        /// 0 for an id that fails the reply.
        std::int64_t id;
    } cases[] = {
        {4294967397, "", 4294967397},
        {3000000000, "", 3000000000},
        {10000000000, "1e10", 10000000000},
        {4294967397, R"("4294967397")", 4294967397},
        {9007199254740991, "", 9007199254740991},
        {200, "9007199254740993", 0},
        {200, R"("9007199254740993")", 0},
        {200, "4294967397.5", 0},
        {200, "-3000000000", 0},
        {200, "0", 0},
        {200, R"("12a")", 0},
        {200, R"("")", 0},
        {200, "null", 0},
        {200, "true", 0},
    };
    // Ids count as whole numbers up to 2^53 - 1, quoted or not, and 1e10 is one as well.
    // 9007199254740993 is 2^53 + 1, which a double cannot hold and would round to a neighbouring
    // id, so it is refused instead of altered.
    for (const auto& [first, written, id] : cases) {
        forgetLocally();
        service.forgetSaves(42);
        service.numberRecordsFrom(first, written);
        start();
        settle();
        requests();
        saves->save(ByteArray("one"));
        settle();
        saves->save(ByteArray("two"));
        const std::string savedAt = now();
        settle();
        if (id != 0) {
            EXPECT_THAT(records(), ElementsAre("two@" + savedAt)) << written;
            // The id is written out in full digits in the path, even where the platform wrote
            // 1e10.
            EXPECT_THAT(requests(), ElementsAre("POST /game_save", "PUT /game_save/" + std::to_string(id)))
                << written;
            EXPECT_EQ(saves->sid, id) << written;
        } else {
            // The platform may have made the record: the next save asks for it, and makes no second.
            EXPECT_THAT(records(), ElementsAre(StartsWith("one@"))) << written;
            EXPECT_THAT(requests(), ElementsAre("POST /game_save", FIND)) << written;
        }
        // Whatever becomes of the ids, the last progress is in the local slot.
        EXPECT_EQ(slot(), "two") << written;
        EXPECT_THAT(service.savesOf(43), ElementsAre("YmVu+T:1")) << written;
    }
}

TEST_F(SaveConnectorTest, ANewGameReplacesTheRecordHoweverFarItIsUnlessThatWasSavedAfterIt) {
    isMerging = true;
    connectAs(42);
    const Reply refused{R"(["Access denied"])", 403};
    const Reply broken{"", 500};
    const struct {
        const char* way;
        /// To the new game's update; none when the platform is away.
        std::optional<Reply> reply;
        /// Saved after the new game, while the platform still fails.
        std::optional<std::string> playedOn;
        /// Another computer saves "lvl2" after the new game.
        bool isOvertaken;
        std::string kept;
        /// At the start after the new game.
        std::vector<std::string> sent;
        /// Of the record that the new game replaces, which a clock that runs fast may put after it.
        double recordTime = 5;
    } cases[] = {
        {"refused", refused, {}, false, "lvl0", {FIND}},
        {"broken", broken, {}, false, "lvl0", {FIND, "PUT /game_save/1"}},
        {"away", {}, {}, false, "lvl0", {FIND, "PUT /game_save/1"}},
        {"away from a record ahead",
         {},
         {},
         false,
         "lvl0",
         {FIND, "PUT /game_save/1"},
         host.epochTime() + 600'000},
        {"played on", broken, "lvl1", false, "lvl1", {FIND, "PUT /game_save/1"}},
        {"overtaken", broken, {}, true, "lvl2", {FIND}},
    };
    // The platform holds "lvl6", which a plain merge would prefer to the new game. After a refusal
    // the new game gets through before the next start, which then only looks up; after a 500 or a
    // drop it waits for that start. A later time alone does not save the old record, as the case
    // with a record ahead shows. Only progress that was saved after the new game, here "lvl2", is
    // kept.
    for (const auto& [way, reply, playedOn, isOvertaken, kept, sent, recordTime] : cases) {
        // Clears slot and unsent progress of the case before, so that "lvl6" comes from the
        // platform alone.
        forgetLocally();
        service.storeSave(42, SaveText{ByteArray("lvl6"), recordTime}.toString());
        start();
        settle();
        if (reply)
            server.script("rest/game_save/1", *reply);
        else
            server.script("rest/game_save/1", Mishap::DROP);
        saves->saveNewGame(ByteArray("lvl0"));
        const double newGameAt = host.epochTime();
        settle();
        if (playedOn) {
            // The first scripted answer is used up by now, and the progress made after the new
            // game has to miss the platform as well.
            server.script("rest/game_save/1", broken);
            saves->save(ByteArray(*playedOn));
            settle();
        }
        // The time lies 1000 after the new game, which marks the record as saved later.
        if (isOvertaken) service.storeSave(42, SaveText{ByteArray("lvl2"), newGameAt + 1000}.toString());
        requests();

        start();
        settle();
        EXPECT_THAT(records(), ElementsAre(StartsWith(kept + "@"))) << way;
        EXPECT_EQ(slot(), kept) << way;
        EXPECT_EQ(data(), kept) << way;
        EXPECT_EQ(requests(), sent) << way;
        // A second start proves that the new game is not sent again and again.
        start();
        settle();
        EXPECT_THAT(requests(), ElementsAre(FIND)) << way;
    }
}

TEST(SaveSlot, AKillAtAnyByteOfASaveLeavesTheOldProgress) {
    tests::TestRuntime world;
    // Nothing is configured, so the part of the slot's name that holds 167 elsewhere stays empty,
    // as in "com.ostrel.sa..0" below.
    const auto saves = make<QTRVSaveConnector>(make<QTRVStatusConnector>(QTRVConfig()), true);
    saves->save(ByteArray("old"));

    int outcome = 0;
    // Each round allows one byte more, until a child gets through the whole save. The outcome is
    // still 0 before the first round, which does not count as killed, so written == 0 is needed to
    // enter the loop.
    for (rlim_t written = 0; written == 0 || WIFSIGNALED(outcome); ++written) {
        // Ends the test if the save never succeeds, as the loop would then go on for ever.
        ASSERT_LT(written, 200u);
        const pid_t child = fork();
        if (child == 0) {
            // A write past the size limit raises SIGXFSZ, and the handler turns that into SIGKILL,
            // which cannot be caught. The child thus stops at that byte without any cleanup, as in
            // a crash.
            std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
            const rlimit limit{written, written};
            setrlimit(RLIMIT_FSIZE, &limit);
            saves->save(ByteArray("new"));
            // Leaves without destructors or exit handlers, which belong to the parent's copy of
            // the test.
            _exit(0);
        }
        ASSERT_EQ(waitpid(child, &outcome, 0), child);
        // Read by the parent, whose own connector still holds "old" in memory, so only the stored
        // slot can tell. A killed save must leave the old bytes whole, and a finished one the new.
        EXPECT_EQ(platform::StorageRecord("com.ostrel.sa..0").bytes("bytes"),
                  WIFSIGNALED(outcome) ? "old" : "new")
            << written;
    }
}

TEST(SaveSlot, TheNextStartRemovesWhatKilledWritesLeftAndNothingElse) {
    tests::TestRuntime world;
    const auto saves = make<QTRVSaveConnector>(make<QTRVStatusConnector>(QTRVConfig()), true);
    saves->save(ByteArray("old"));
    const std::filesystem::path folder = world.host.storageFolder();
    const auto leftovers = [&] {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            if (entry.path().extension() == ".tmp") names.push_back(entry.path().filename());
        // A directory is listed in no fixed order, and the comparisons below need one.
        std::ranges::sort(names);
        return names;
    };

    for (int kill = 0; kill < 3; ++kill) {
        const pid_t child = fork();
        if (child == 0) {
            std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
            // Ten bytes are too few for the save, so each child dies after it has begun its
            // temporary file.
            const rlimit limit{10, 10};
            setrlimit(RLIMIT_FSIZE, &limit);
            saves->save(ByteArray("new"));
            _exit(0);
        }
        int outcome = 0;
        ASSERT_EQ(waitpid(child, &outcome, 0), child);
        ASSERT_TRUE(WIFSIGNALED(outcome));
    }
    // Three files and not one: each child has its own process id, and the names of temporary files
    // carry it.
    ASSERT_EQ(leftovers().size(), 3u);
    // One of a program that runs, which may be writing it, and one that another program made.
    const std::string running = ".zolt-" + std::to_string(getppid()) + "-0.tmp";
    // The first name holds the id of this test's parent, a process that is still alive, so its
    // file may be in use. The second does not follow the naming pattern at all. Both must survive
    // the cleanup.
    for (const std::string& name : {running, std::string("notes.tmp")})
        platform::writeFileAtomically(folder / name, "kept");

    // The cleanup happens in initialize(), and it must leave the slot itself alone, as the last
    // check shows.
    make<QTRVSaveConnector>(make<QTRVStatusConnector>(QTRVConfig()), true)->initialize();
    EXPECT_THAT(leftovers(), ElementsAre(running, "notes.tmp"));
    EXPECT_EQ(platform::StorageRecord("com.ostrel.sa..0").bytes("bytes"), "old");
}

} // namespace
} // namespace ws
