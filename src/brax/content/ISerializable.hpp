#pragma once

#include "brax/Base.hpp"

namespace platform {
class Xml;
}

namespace brax {

using platform::Xml;
class PropertySerialMetadata;

/// A class that writes and reads its own object XML. `description` is that of the property that holds the
/// object, or null at the root.
class ISerializable {
public:
    virtual ~ISerializable() = default;

    /// Returns what stands for the object: as a rule the element, filled in; for a small value a text node.
    virtual Xml serialize(Xml element, const PropertySerialMetadata* description) const = 0;
    virtual void deserialize(const Xml& element, const PropertySerialMetadata* description) = 0;
};

} // namespace brax
