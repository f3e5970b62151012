/*
 * Turns sources written by a test into a packed folder, and can mount that folder without starting
 * a program. The registries it fills are static, so the destructor empties them for the next test.
 */
#include "brax/PackedFolderTest.hpp"

#include "brax/Program.hpp"
#include "brax/audio/SoundManager.hpp"
#include "brax/content/ContentManager.hpp"
#include "brax/content/SerialMetadataCache.hpp"
#include "brax/content/loaders/AMFLoader.hpp"
#include "brax/vfs/VFSRoot.hpp"
#include "dist/Distribution.hpp"
#include "platform/io/Url.hpp"

namespace tests {

using namespace brax;

PackedFolderTest::PackedFolderTest() {
    Program::registerEngineTypes();
    log.threshold = LogLevel::INFO;
}

PackedFolderTest::~PackedFolderTest() {
    VFS::dispose();
    ContentManager::dispose();
    SerialMetadataCache::flush();
    SoundManager::flushSoundBanks();
    ContentManager::sSearchCurrentDomain = SoundManager::sSearchCurrentDomain = false;
}

void PackedFolderTest::writeArt(const std::string& library, std::string_view symbols) const {
    sources.write(library + "/library.xml", fmt::format("<library>{}</library>", symbols));
}

void PackedFolderTest::pack() const {
    // The "42" ends up as the text of `build.txt`.
    tools::writeDistribution(sources.path(), folder.path(), "42");
}

void PackedFolderTest::mount() {
    pack();
    const auto image = make<AMFLoader>(Program::IMAGE_FILE, true);
    image->load();
    // Lets the image arrive, since its data is read next.
    host.runFor(0);
    VFS::initialize(image->data().as<VFSRoot>(), platform::fileUrl(folder.path()) + "/");
    // `file` resolves against the VFS root, so the VFS must be set up first.
    ContentManager::initialize(file("content"));
}

void PackedFolderTest::mountAndLoad() {
    mount();
    for (const auto& each : VFS::root()->descendantFiles()) each->load();
    host.runFor(0);
}

} // namespace tests
