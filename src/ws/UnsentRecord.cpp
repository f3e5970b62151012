#include "ws/UnsentRecord.hpp"

#include <fmt/format.h>

#include <map>

#include "brax/diagnostics/Logger.hpp"
#include "platform/io/StorageRecord.hpp"

namespace ws {

using platform::StorageRecord;

namespace {

constexpr const char* PROGRESS = "progress";
constexpr const char* NEW_GAME = "newGame";
constexpr const char* REPLACED = "newGameReplaces";
/// The names, each ended by a line break; no name holds one.
constexpr const char* TASKS = "tasks";

/// Records whose last change could not be written, by their files, as this run knows them. So a later change,
/// of this field or another, starts from all that has been confirmed, and the record is deleted once nothing
/// is left in it, though the file still holds what was confirmed.
std::map<std::filesystem::path, StorageRecord>& unwritten() {
    static std::map<std::filesystem::path, StorageRecord> records;
    return records;
}

StorageRecord read(const std::string& name) {
    StorageRecord record(name);
    const auto known = unwritten().find(record.file());
    return known == unwritten().end() ? record : known->second;
}

template <class Change>
void update(const std::string& name, Change change) {
    std::optional<StorageRecord> record;
    try {
        record = read(name);
        change(*record);
        if (record->empty())
            record->clear();
        else
            record->flush();
        unwritten().erase(record->file());
    } catch (const platform::Error& error) {
        if (record) unwritten().insert_or_assign(record->file(), *record);
        brax::Logger::error(error, "UnsentRecord");
    }
}

} // namespace

std::string UnsentRecord::slotName(bool standAlone, const std::string& gameId, int userId) {
    return fmt::format("com.ostrel.{}.{}.{}", standAlone ? "sa" : "kws", gameId, userId);
}

std::optional<double> UnsentRecord::progress() const {
    return read(mName).number(PROGRESS);
}

std::optional<UnsentRecord::NewGame> UnsentRecord::newGame() const {
    const StorageRecord record = read(mName);
    const std::optional<double> time = record.number(NEW_GAME);
    if (!time) return std::nullopt;
    return NewGame{*time, record.bytes(REPLACED).value_or("")};
}

void UnsentRecord::setProgress(std::optional<double> time, const std::optional<NewGame>& newGame) const {
    update(mName, [&](StorageRecord& record) {
        for (const char* field : {PROGRESS, NEW_GAME, REPLACED}) record.erase(field);
        if (time) record.setNumber(PROGRESS, *time);
        if (!time || !newGame) return;
        record.setNumber(NEW_GAME, newGame->time);
        if (!newGame->replaces.empty()) record.setBytes(REPLACED, newGame->replaces);
    });
}

std::vector<std::string> UnsentRecord::tasks() const {
    std::vector<std::string> names;
    const std::string text = read(mName).bytes(TASKS).value_or("");
    for (std::size_t at = 0, end; (end = text.find('\n', at)) != text.npos; at = end + 1)
        names.push_back(text.substr(at, end - at));
    return names;
}

void UnsentRecord::setTasks(const std::vector<std::string>& names) const {
    std::string text;
    for (const std::string& name : names)
        if (name.find('\n') == name.npos) text += name + '\n';
    update(mName, [&](StorageRecord& record) {
        if (text.empty())
            record.erase(TASKS);
        else
            record.setBytes(TASKS, text);
    });
}

} // namespace ws
