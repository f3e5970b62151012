/*
 * Keeps a record's fields in memory and stores them as one checksummed text file. The constructor
 * reads the file, the setters change the map alone, and flush writes the whole map back. A file
 * that cannot be read or decoded is renamed aside, and the record starts empty. If that rename
 * fails, mDamagedInPlace makes flush and clear try again before they touch the file.
 */
#include "platform/io/StorageRecord.hpp"

#include <charconv>

#include <fmt/format.h>
#include <zlib.h>

#include "platform/io/Files.hpp"
#include "platform/io/Url.hpp"
#include "platform/runtime/Runtime.hpp"

// The file is one line with the format's name and a checksum of the rest, then a line "name=value" for each
// field, both percent-encoded.

namespace platform {

namespace fs = std::filesystem;

namespace {

using Fields = std::map<std::string, std::string>;

std::string headerFor(std::string_view body) {
    return fmt::format("zolt-record 1 {:08x}\n",
                       crc32_z(0, reinterpret_cast<const Bytef*>(body.data()), body.size()));
}

std::string encode(const Fields& fields) {
    std::string body;
    // The map is sorted by name, so equal fields give equal bytes. The encoding keeps "=" and line
    // breaks in a name or value from being taken for separators.
    for (const auto& [name, value] : fields) body += encodeUrlPart(name) + "=" + encodeUrlPart(value) + "\n";
    return headerFor(body) + body;
}

Fields decode(std::string_view file) {
    // Without a line break, find gives npos, and adding 1 wraps to 0. The body is then the whole
    // file, the header part is empty, and the comparison below fails.
    std::string_view body = file.substr(file.find('\n') + 1);
    if (file.substr(0, file.size() - body.size()) != headerFor(body)) throw Error("The checksum is wrong");
    Fields fields;
    while (!body.empty()) {
        const std::size_t equals = body.find('=');
        const std::size_t end = body.find('\n');
        // A line without "=" is caught as well, since npos is greater than any position.
        if (end == std::string_view::npos || equals > end) throw Error("A line is no field");
        // For "a=bc" the equals sign is at 1 and the line break at 4, so the value is the 2
        // characters from position 2.
        fields[decodeUrlPart(body.substr(0, equals))] =
            decodeUrlPart(body.substr(equals + 1, end - equals - 1));
        body.remove_prefix(end + 1);
    }
    return fields;
}

} // namespace

StorageRecord::StorageRecord(const std::string& name)
    : mFile(Runtime::current().host().storageFolder() / (encodeUrlPart(name) + ".record")) {
    std::error_code ignored;
    if (!fs::exists(mFile, ignored)) return;
    try {
        mFields = decode(readFile(mFile));
    } catch (const Error&) {
        // An error leaves mFields empty, because decode throws before anything is assigned.
        mDamagedInPlace = !keepAside();
    }
}

void StorageRecord::removeLeftovers() {
    removeLeftoverTemporaries(Runtime::current().host().storageFolder());
}

std::optional<std::string> StorageRecord::bytes(const std::string& field) const {
    const auto found = mFields.find(field);
    return found == mFields.end() ? std::nullopt : std::optional(found->second);
}

std::optional<double> StorageRecord::number(const std::string& field) const {
    const std::string text = bytes(field).value_or("");
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be a number: "12" gives 12, while "12x", an empty value and an absent
    // field give none.
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

void StorageRecord::setNumber(const std::string& field, double number) {
    setBytes(field, fmt::format("{}", number));
}

void StorageRecord::flush() {
    // This comes first because the write would replace a damaged file that is still in place.
    protectDamaged();
    // If this fails, so does the write, with the better message.
    std::error_code ignored;
    fs::create_directories(mFile.parent_path(), ignored);
    writeFileAtomically(mFile, encode(mFields));
}

void StorageRecord::clear() {
    protectDamaged();
    std::error_code error;
    fs::remove(mFile, error);
    // A file that is already gone is no error. The fields are dropped after the deletion has
    // succeeded, so a failure leaves them in memory.
    if (error) throw Error(fmt::format("Cannot delete \"{}\": {}", mFile.string(), error.message()));
    mFields.clear();
}

bool StorageRecord::keepAside() const {
    std::error_code error;
    fs::path aside;
    // The first free number is taken, so earlier damaged copies are not overwritten.
    for (int number = 1; aside.empty() || fs::exists(aside, error); ++number)
        aside = fmt::format("{}.damaged-{}", mFile.string(), number);
    fs::rename(mFile, aside, error);
    // If the file has vanished, there is nothing left to protect, and that counts as success.
    return !error || error == std::errc::no_such_file_or_directory;
}

void StorageRecord::protectDamaged() {
    if (mDamagedInPlace && !keepAside())
        throw Error(fmt::format("Cannot move the damaged record \"{}\" aside", mFile.string()));
    mDamagedInPlace = false;
}

} // namespace platform
