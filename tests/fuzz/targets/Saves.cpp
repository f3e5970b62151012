/*
 * Tries progress data at three depths: as a record on disk that the save connector loads, as save
 * text that is parsed first, and as bytes given straight to the game. The seeds come from a real
 * save, taken apart at the same depths.
 */
#include <fmt/format.h>

#include <fstream>

#include "fuzz/targets/Target.hpp"
#include "platform/io/Files.hpp"
#include "platform/io/StorageRecord.hpp"
#include "ws/QTRVSaveConnector.hpp"
#include "zolt/Zirez.hpp"

namespace fuzz {

using ws::SaveText;

namespace {

std::filesystem::path recordFile(GameDriver& game) {
    return game.host().storageFolder() / ("com.ostrel.sa." + game.zirez().saveConnector()->gid + ".0.record");
}

void readRecord(GameDriver& game, const std::string& file) {
    std::filesystem::remove_all(game.host().storageFolder());
    std::filesystem::create_directories(game.host().storageFolder());
    // The temporary stream closes at the end of this statement, so the file is complete before
    // getSave() reads it.
    std::ofstream(recordFile(game), std::ios::binary) << file;
    auto& saves = *game.zirez().saveConnector();
    saves.getSave();
    if (saves.saveData()) game.zirez().load(*saves.saveData());
}

/// The input is tried as each form that progress takes: a storage record, with and without a sound first
/// line, the platform's save text, and the bytes in both.
void readSave(GameDriver& game, const std::string& input) {
    readRecord(game, input);
    // The sum is computed from the input itself, so a changed body still matches its first line.
    readRecord(game, fmt::format("zolt-record 1 {:08x}\n{}", checksumOf(input), input));

    // Text that is refused skips this block, but the raw bytes below are still tried.
    if (SaveText save; attempt([&] { save = SaveText::parse(input); })) {
        require(SaveText::parse(save.toString()).bytes.str() == save.bytes.str(),
                "a save text keeps its bytes");
        game.zirez().load(save.bytes);
    }
    game.zirez().load(platform::ByteArray(input));
}

Inputs saveSeeds(GameDriver& game) {
    // Must come first: the record file and the save data read below are taken from this save.
    game.zirez().save(4);
    const std::string record = platform::readFile(recordFile(game));
    const platform::ByteArray& progress = *game.zirez().saveConnector()->saveData();
    // "fields" is the record after its first line. Without a line break, npos + 1 would wrap to 0
    // and keep the whole record.
    return {{"record", record},
            {"fields", record.substr(record.find('\n') + 1)},
            {"text", SaveText{progress, game.host().epochTime()}.toString()},
            {"progress", progress.str()}};
}

} // namespace

const Target SAVE{"save", readSave, saveSeeds};

} // namespace fuzz
