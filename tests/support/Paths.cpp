/*
 * Tells tests where the source and build trees lie, and makes scratch folders that last as long as
 * their `TempFolder`.
 */
#include "support/Paths.hpp"

#include <cstdlib>
#include <fstream>

namespace fs = std::filesystem;

namespace tests {

fs::path sourceFolder() {
    return ZOLT_SOURCE_DIR;
}

fs::path buildFolder() {
    return ZOLT_BUILD_DIR;
}

TempFolder::TempFolder() {
    // `mkdtemp` overwrites the X's in place, so `name` then holds the real path.
    std::string name = fs::temp_directory_path() / "zolt test-XXXXXX";
    if (!mkdtemp(name.data())) throw std::runtime_error("Cannot make the folder " + name);
    mPath = name;
}

TempFolder::~TempFolder() {
    // With an error code a failed deletion does not throw out of the destructor.
    std::error_code ignored;
    fs::remove_all(mPath, ignored);
}

fs::path TempFolder::write(const fs::path& name, std::string_view bytes) const {
    const fs::path file = mPath / name;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
}

} // namespace tests
