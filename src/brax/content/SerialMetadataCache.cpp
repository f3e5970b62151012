/*
 * Keeps one description per class name for the whole program, building it when first asked for.
 * `registerTypes` has to run before `save`'s result is written out or read back, and `dispose`
 * closes the cache for good.
 */
#include "brax/content/SerialMetadataCache.hpp"

#include "brax/object/ObjectUtils.hpp"
#include "platform/data/Errors.hpp"

namespace brax {

namespace {

using Cache = StringMap<Ref<SerialMetadata>>;

bool sDisposed = false;

Cache& cache() {
    static Cache sCache;
    return sCache;
}

Cache& liveCache() {
    if (sDisposed) throw Error("The serial metadata cache has been disposed.");
    return cache();
}

} // namespace

void SerialMetadataCache::registerTypes() {
    ObjectUtils::registerAliases<SerialMetadata, PropertySerialMetadata>();
}

Ref<SerialMetadata> SerialMetadataCache::retrieve(ClassRef type) {
    Cache& descriptions = liveCache();
    // If `build` throws, nothing is stored and the next call tries again.
    if (!descriptions.getValue(type.name())) descriptions.setValue(type.name(), SerialMetadata::build(type));
    return descriptions.getValue(type.name());
}

Value SerialMetadataCache::save() {
    return liveCache().toObject();
}

void SerialMetadataCache::load(const Value& saved) {
    Cache& descriptions = liveCache();
    if (saved.classRef() != classOf<Object>()) throw platform::TypeError("This is no serial metadata cache.");
    // The new map is complete before it replaces the old one, so a failed conversion keeps the old
    // cache.
    descriptions = Cache::fromObject(saved);
}

void SerialMetadataCache::flush() {
    // Goes round the check in `liveCache`, so flushing or disposing again after `dispose` raises
    // no error.
    cache().clear();
}

void SerialMetadataCache::dispose() {
    flush();
    sDisposed = true;
}

} // namespace brax
