#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace platform {

/// Named fields that last from run to run, in one file of the host's storage folder.
///
/// A kill at any moment leaves the old record or the new. A damaged record reads as absent, and its file
/// is kept aside under a name with ".damaged" in it.
class StorageRecord {
public:
    /// Reads the record. Any name will do: none leads out of the storage folder.
    explicit StorageRecord(const std::string& name);

    /// Deletes what writes that a kill cut short left in the storage folder.
    static void removeLeftovers();

    /// Whether it has no field, as a record that was never written.
    bool empty() const { return mFields.empty(); }
    std::optional<std::string> bytes(const std::string& field) const;
    std::optional<double> number(const std::string& field) const;
    void setBytes(const std::string& field, std::string bytes) { mFields[field] = std::move(bytes); }
    void setNumber(const std::string& field, double number);
    void erase(const std::string& field) { mFields.erase(field); }

    /// Writes the record. A failure is an error, and leaves what was stored.
    void flush();
    /// Drops the fields and deletes the file. A failure is an error.
    void clear();

    const std::filesystem::path& file() const { return mFile; }

private:
    /// False when the damaged file could not be moved.
    bool keepAside() const;
    void protectDamaged();

    std::filesystem::path mFile;
    std::map<std::string, std::string> mFields;
    bool mDamagedInPlace = false;
};

} // namespace platform
