#pragma once

#include <map>

#include "brax/object/ManagedObject.hpp"

namespace brax {

/// A named constant, serialised as its name. An enumeration derives from `EnumOf`:
///
///     class SoundFormat final : public EnumOf<SoundFormat> {
///     public:
///         static const SoundFormat MP3; // const SoundFormat SoundFormat::MP3{"mp3"};
///         static void describe(ClassBuilder<SoundFormat>& type); // type.name("...").extends<Enum>();
///         using EnumOf::EnumOf;
///     };
///
/// and a field holds a `const SoundFormat*`.
class Enum : public ManagedObject {
public:
    using Table = std::map<std::string, const Enum*, std::less<>>;

    static void describe(ClassBuilder<Enum>& type);

    /// The constant of that class and name, or null.
    static const Enum* lookup(ClassRef type, std::string_view name);

    Enum(const Enum&) = delete;
    ~Enum() override;

    const std::string& name() const { return mName; }
    /// "SoundFormat.mp3".
    std::string toString() const override;

protected:
    Enum(const std::type_info& type, std::string name);

    static const Table& tableOf(const std::type_info& type);
    static const Enum* find(const Table& table, std::string_view name);

private:
    Table& mTable;
    std::string mName;
};

/// Gives an enumeration its own table of constants.
template <class Derived>
class EnumOf : public Enum {
public:
    explicit EnumOf(std::string name) : Enum(typeid(Derived), std::move(name)) {}

    static const Table& all() { return tableOf(typeid(Derived)); }
    /// Null when no constant has the name.
    static const Derived* lookup(std::string_view name) {
        return static_cast<const Derived*>(find(all(), name));
    }
};

} // namespace brax
