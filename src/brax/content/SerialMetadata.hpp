#pragma once

#include "brax/content/PropertySerialMetadata.hpp"
#include "brax/struct/StringMap.hpp"

namespace brax {

/// How the objects of one class are serialised.
class SerialMetadata final : public Object, public platform::IExternalizable {
public:
    static void describe(ClassBuilder<SerialMetadata>& type);

    /// From what the class declares. Its base and the types of its properties must have aliases.
    static Ref<SerialMetadata> build(ClassRef type);

    void writeExternal(ByteArray& output) const override;
    void readExternal(ByteArray& input) override;

    std::optional<platform::Namespace> ns;
    ClassRef extendsClass;
    /// The direct base is `Enum`.
    bool enum_ = false;
    StringMap<Ref<PropertySerialMetadata>> properties;
    /// The other annotation arguments: true for a bare word, else the text. Never null.
    Ref<platform::PlainObject> args = make<platform::PlainObject>();
};

} // namespace brax
