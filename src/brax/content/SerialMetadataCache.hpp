#pragma once

#include "brax/content/SerialMetadata.hpp"

namespace brax {

/// The serial metadata of each class, by qualified name: built on first use, or loaded from a file.
class SerialMetadataCache final {
public:
    SerialMetadataCache() = delete;

    /// Registers the aliases that a saved cache needs in order to be written or read.
    static void registerTypes();

    /// After `dispose`, this and the two below are errors.
    static Ref<SerialMetadata> retrieve(ClassRef type);

    /// The cache as a plain object, which `load` takes.
    static Value save();
    /// Replaces the whole cache. Anything but a saved cache is an error and changes nothing.
    static void load(const Value& saved);

    static void flush();
    /// Drops the cache for good.
    static void dispose();
};

} // namespace brax
