#pragma once

#include <gmock/gmock.h>

#include "brax/vfs/VFS.hpp"
#include "support/Errors.hpp"
#include "support/LogRecorder.hpp"
#include "support/TestRuntime.hpp"

namespace tests {

/// The fixture of a test that needs content: write sources, pack them into the program's folder, and either
/// start a program there or mount the image by hand. It leaves the engine's registries empty.
class PackedFolderTest : public RuntimeTest {
protected:
    PackedFolderTest();
    ~PackedFolderTest() override;

    /// Writes the source of an art library, as "shared/Art".
    void writeArt(const std::string& library, std::string_view symbols) const;
    void pack() const;
    /// Packs, and sets up the file system and the content manager. Nothing is loaded.
    void mount();
    void mountAndLoad();

    static platform::Ref<brax::VirtualFile> file(std::string_view path) {
        return brax::VFS::root()->resolvePath(path);
    }

    TempFolder sources;
    /// From the level INFO up.
    LogRecorder log;
};

} // namespace tests
