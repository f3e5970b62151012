#pragma once

#include "brax/Base.hpp"
#include "platform/data/IExternalizable.hpp"
#include "platform/data/PlainObject.hpp"
#include "platform/data/Xml.hpp"

namespace brax {

/// How one property is serialised.
class PropertySerialMetadata final : public Object, public platform::IExternalizable {
public:
    static void describe(ClassBuilder<PropertySerialMetadata>& type);

    explicit PropertySerialMetadata(ClassRef type = {}, std::string name = {}, bool isEnum = false,
                                    bool optional = false, std::optional<platform::Namespace> ns = {},
                                    Ref<platform::PlainObject> args = {});

    /// The text of an annotation argument; empty when it is not given.
    std::string arg(std::string_view key) const;
    /// The name of the property's element or attribute in object XML.
    std::string entryName() const;
    bool isAttribute() const { return args->has("attrib"); }

    /// `type`; when a saved cache had to leave that out, the type that the owning class declares.
    ClassRef typeIn(ClassRef owner) const;

    void writeExternal(ByteArray& output) const override;
    void readExternal(ByteArray& input) override;

    ClassRef type;
    std::string name;
    /// The value travels as the name of an `Enum` constant.
    bool enum_;
    bool optional;
    std::optional<platform::Namespace> ns;
    /// The other annotation arguments: true for a bare word, else the text. Never null.
    Ref<platform::PlainObject> args;
};

} // namespace brax
