/*
 * Registers, in one call, the class aliases needed to read stored objects: the built-in ones
 * first, then the collections and file loaders, and last those that the file system, the library
 * loader and the metadata cache register for themselves.
 */
#include "brax/Program.hpp"
#include "brax/content/SerialMetadataCache.hpp"
#include "brax/content/loaders/OXMLLoader.hpp"
#include "brax/content/loaders/PBLoader.hpp"
#include "brax/content/loaders/SoundBankLoader.hpp"
#include "brax/content/loaders/SoundLoader.hpp"
#include "brax/content/loaders/TextLoader.hpp"
#include "brax/content/loaders/TypeManifestLoader.hpp"
#include "brax/content/loaders/XMLLoader.hpp"
#include "brax/content/rsl/RslLoader.hpp"
#include "brax/object/ObjectUtils.hpp"
#include "brax/struct/StringMap.hpp"
#include "brax/vfs/VFS.hpp"

namespace brax {

// `Program::main` gets here through `registerTypes`, before the first load begins.
void Program::registerEngineTypes() {
    ObjectUtils::registerBuiltInAliases();
    ObjectUtils::registerAliases<StringMap<>, List<>, ManagedObject, Enum, FileLoader, XMLLoader,
                                 SoundBankLoader, SoundLoader, SoundFormat, OXMLLoader, TextLoader, PBLoader,
                                 TypeManifestLoader>();
    VFS::registerTypes();
    RslLoader::registerTypes();
    SerialMetadataCache::registerTypes();
}

} // namespace brax
