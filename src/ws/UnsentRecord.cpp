#include "ws/UnsentRecord.hpp"

#include <fmt/format.h>

#include "brax/diagnostics/Logger.hpp"
#include "platform/io/StorageRecord.hpp"

namespace ws {

using platform::StorageRecord;

namespace {

constexpr const char* PROGRESS = "progress";
constexpr const char* NEW_GAME = "newGame";
/// The names, each ended by a line break; no name holds one.
constexpr const char* TASKS = "tasks";

template <class Change>
void update(const std::string& name, Change change) {
    try {
        StorageRecord record(name);
        change(record);
        if (record.empty())
            record.clear();
        else
            record.flush();
    } catch (const platform::Error& error) {
        brax::Logger::error(error, "UnsentRecord");
    }
}

} // namespace

std::string UnsentRecord::slotName(bool standAlone, const std::string& gameId, int userId) {
    return fmt::format("com.ostrel.{}.{}.{}", standAlone ? "sa" : "kws", gameId, userId);
}

std::optional<double> UnsentRecord::progress() const {
    return StorageRecord(mName).number(PROGRESS);
}

std::optional<double> UnsentRecord::newGame() const {
    return StorageRecord(mName).number(NEW_GAME);
}

void UnsentRecord::setProgress(std::optional<double> time, std::optional<double> newGame) const {
    update(mName, [&](StorageRecord& record) {
        record.erase(PROGRESS);
        record.erase(NEW_GAME);
        if (time) record.setNumber(PROGRESS, *time);
        if (time && newGame) record.setNumber(NEW_GAME, *newGame);
    });
}

std::vector<std::string> UnsentRecord::tasks() const {
    std::vector<std::string> names;
    const std::string text = StorageRecord(mName).bytes(TASKS).value_or("");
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
