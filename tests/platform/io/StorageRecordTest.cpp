/*
 * Checks that a named record keeps its fields in a file of its own. Values go in through one
 * StorageRecord and come back through a fresh one of the same name, so the comparisons test what
 * reached the disk. The later tests spoil the file or make writing fail, then look at both the
 * record and the number of files in the folder.
 */
#include "platform/io/StorageRecord.hpp"

#include <sys/resource.h>
#include <csignal>

#include <gmock/gmock.h>

#include "platform/core/ScopeExit.hpp"
#include "platform/io/Files.hpp"
#include "support/Errors.hpp"
#include "support/TestRuntime.hpp"

namespace platform {
namespace {

namespace fs = std::filesystem;

class Storage : public tests::RuntimeTest {
protected:
    static fs::path store(const std::string& name, const std::string& bytes) {
        StorageRecord record(name);
        record.setBytes("bytes", bytes);
        record.flush();
        return record.file();
    }

    std::ptrdiff_t fileCount() const {
        // A default-constructed directory iterator is the end of the range.
        return std::distance(fs::directory_iterator(host.storageFolder()), {});
    }
};

TEST_F(Storage, FieldsLastUntilTheyAreCleared) {
    // The length is given because the text starts with a zero byte, where a C string would end.
    const std::string bytes("\0=\n%41\xFF", 7);
    StorageRecord record("save");
    EXPECT_TRUE(record.empty());
    record.setBytes("bytes", bytes);
    record.setNumber("timestamp", 1'767'225'600'001.5);
    record.flush();

    StorageRecord again("save");
    EXPECT_EQ(again.bytes("bytes"), bytes);
    EXPECT_EQ(again.number("timestamp"), 1'767'225'600'001.5);
    EXPECT_EQ(again.number("bytes"), std::nullopt);
    // No flush() follows: clearing alone must reach the disk, as the next record shows.
    again.clear();
    EXPECT_TRUE(StorageRecord("save").empty());
}

TEST_F(Storage, EveryNameHasItsOwnFileInsideTheFolder) {
    // Some names would share a file under careless escaping: "a/b" with "a%2Fb", or "a\0b" with
    // "a".
    const std::string names[] = {"../out", "/etc/out", "..", "", "a/b", "a%2Fb", std::string("a\0b", 3), "a"};
    for (const auto& name : names) EXPECT_EQ(store(name, name).parent_path(), host.storageFolder());
    // Read only after all are stored, so that a shared file shows up as a wrong value.
    for (const auto& name : names) EXPECT_EQ(StorageRecord(name).bytes("bytes"), name);
}

TEST_F(Storage, ADamagedRecordReadsAsAbsentAndIsKept) {
    const fs::path file = store("save", "level 7");
    const std::string good = readFile(file);
    std::string changed = good;
    // The size stays the same, so the length alone cannot give the damage away.
    changed[changed.size() - 2] = '8';

    int number = 0;
    for (const std::string& damaged : {std::string(), good.substr(0, good.size() - 1), changed}) {
        writeFileAtomically(file, damaged);
        EXPECT_TRUE(StorageRecord("save").empty());
        // Storing anew moves the damaged file aside under the next number instead of overwriting
        // it.
        store("save", "level 1");
        EXPECT_EQ(readFile(file.string() + ".damaged-" + std::to_string(++number)), damaged);
    }
    // Three damaged copies and the current record.
    EXPECT_EQ(fileCount(), 4);
}

TEST_F(Storage, AFullDiskIsReportedAndLeavesTheOldRecord) {
    store("save", "level 7");
    std::string error;
    {
        rlimit before{};
        getrlimit(RLIMIT_FSIZE, &before);
        const rlimit small{100, before.rlim_max};
        // Writing past the limit raises SIGXFSZ, which ends the process by default. Once ignored,
        // the write merely fails.
        const auto handler = std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &small);
        // The limit holds for the whole process, so it is lifted on leaving the block, before
        // anything else is checked.
        const ScopeExit restore([&] {
            setrlimit(RLIMIT_FSIZE, &before);
            std::signal(SIGXFSZ, handler);
        });
        error = tests::errorOf([] { store("save", std::string(1000, 'x')); });
    }
    EXPECT_THAT(error, testing::HasSubstr("save.record"));
    EXPECT_EQ(StorageRecord("save").bytes("bytes"), "level 7");
    // The failed attempt may leave no half-written file behind.
    EXPECT_EQ(fileCount(), 1);
}

} // namespace
} // namespace platform
