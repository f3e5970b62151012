#include "brax/content/SerialMetadataCache.hpp"

#include "brax/object/ObjectUtils.hpp"
#include "platform/data/Errors.hpp"

namespace brax {

namespace {

using Cache = StringMap<Ref<SerialMetadata>>;

Cache& cache() {
    static Cache descriptions;
    return descriptions;
}

} // namespace

void SerialMetadataCache::registerTypes() {
    ObjectUtils::registerAliases<SerialMetadata, PropertySerialMetadata>();
}

Ref<SerialMetadata> SerialMetadataCache::retrieve(ClassRef type) {
    if (!cache().getValue(type.name())) cache().setValue(type.name(), SerialMetadata::build(type));
    return cache().getValue(type.name());
}

Value SerialMetadataCache::save() {
    return cache().toObject();
}

void SerialMetadataCache::load(const Value& saved) {
    if (saved.classRef() != classOf<Object>()) throw platform::TypeError("This is no serial metadata cache.");
    cache() = Cache::fromObject(saved);
}

void SerialMetadataCache::flush() {
    cache().clear();
}

} // namespace brax
