/*
 * Describes a set of files as a file system image. A temporary VFS is set up, each file is entered
 * with its size and a loader chosen by its ending, and the whole is encoded before the VFS is
 * disposed of. The VFS is global, so nothing else may be using it meanwhile.
 */
#include "dist/Image.hpp"

#include "brax/content/loaders/DisplayObjectLoader.hpp"
#include "brax/content/loaders/OXMLLoader.hpp"
#include "brax/content/loaders/PBLoader.hpp"
#include "brax/content/loaders/SoundBankLoader.hpp"
#include "brax/content/loaders/SoundLoader.hpp"
#include "brax/content/loaders/TextLoader.hpp"
#include "brax/content/loaders/TypeManifestLoader.hpp"
#include "brax/content/loaders/XMLLoader.hpp"
#include "brax/vfs/VFS.hpp"
#include "brax/vfs/VFSRoot.hpp"
#include "platform/core/ScopeExit.hpp"
#include "platform/data/ByteArray.hpp"
#include "platform/io/Url.hpp"

namespace tools {

using namespace brax;

namespace {

Ref<FileLoader> loaderFor(const std::string& path) {
    const std::string url = platform::encodeUrlPart(path, "/");
    // True if the path has any of the given endings. The comparison minds the case, so "A.MP3" is
    // not taken for a sound.
    const auto is = [&](auto... endings) { return (path.ends_with(endings) || ...); };
    if (is(".vmo")) return make<DisplayObjectLoader>(url);
    if (is(".sound")) return make<SoundBankLoader>(url);
    if (is(".mp3", ".ogg", ".wav")) return make<SoundLoader>(url);
    // Longer endings have to be tested before the shorter ones they contain: "a.so.xml" also ends
    // in ".xml", and "rsl/Game.kbl/catalog.kcz" also in ".kcz".
    if (is(".so.xml")) return make<OXMLLoader>(url);
    if (is(".xml")) return make<XMLLoader>(url);
    if (is(".kbl/catalog.kcz")) return make<TypeManifestLoader>(url, true);
    if (is(".kcz")) return make<AMFLoader>(url, true);
    if (is(".spv")) return make<PBLoader>(url);
    // Any other ending, and a name without one, is loaded as text.
    return make<TextLoader>(url);
}

} // namespace

std::string encodeImage(const PackedFiles& files) {
    VFS::initialize(make<VFSRoot>());
    // Disposes of the VFS on every way out, also when a file cannot be entered. The returned
    // string is made before that happens.
    const platform::ScopeExit giveBack(&VFS::dispose);
    for (const auto& [name, bytes] : files) {
        const auto file = VFS::root()->resolvePath("./" + name.generic_string());
        // The length and the loader are passed on, not the bytes, so the image changes when a
        // file's size does but not for other bytes of the same size.
        file->createFile(static_cast<double>(bytes.size()), loaderFor(name.generic_string()));
    }
    ByteArray image;
    VFS::encode(image);
    return image.str();
}

} // namespace tools
