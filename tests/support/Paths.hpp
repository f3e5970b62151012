#pragma once

#include <filesystem>

namespace tests {

/// The root of the checkout.
std::filesystem::path sourceFolder();

/// The folder of the running build, which holds dist/ and tools/.
std::filesystem::path buildFolder();

/// A new empty folder that is deleted with the object. Its name holds a blank, as a user's may.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const std::filesystem::path& path() const { return mPath; }

    /// Writes a file below the folder, making the folders on the way, and gives its path.
    std::filesystem::path write(const std::filesystem::path& name, std::string_view bytes) const;

private:
    std::filesystem::path mPath;
};

} // namespace tests
