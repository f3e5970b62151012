/*
 * Keeps one table of named constants for each enumeration class, which constants enter when
 * constructed and leave when destroyed, and in which `lookup` finds them by name.
 */
#include "brax/struct/Enum.hpp"

#include "platform/data/ClassBuilder.hpp"

namespace brax {

namespace {

// Never destroyed, because the constants are statics too.
Enum::Table& tableOfClass(const platform::ClassInfo& type) {
    static auto* tables = new std::map<const platform::ClassInfo*, Enum::Table>;
    // The first request for a class creates its empty table. References into a `std::map` survive
    // later insertions, so a constant can hold on to its table.
    return (*tables)[&type];
}

} // namespace

void Enum::describe(ClassBuilder<Enum>& type) {
    type.name("com.ostrel.brax.struct::Enum").extends<ManagedObject>();
}

const Enum* Enum::lookup(ClassRef type, std::string_view name) {
    return find(tableOfClass(type.info()), name);
}

Enum::Enum(const std::type_info& type, std::string name)
    : mTable(tableOfClass(platform::Classes::infoOf(type))), mName(std::move(name)) {
    mTable[mName] = this;
}

Enum::~Enum() {
    // A later constant of the same name takes over the entry, and then the earlier one must not
    // erase it.
    if (find(mTable, mName) == this) mTable.erase(mName);
}

std::string Enum::toString() const {
    return ManagedObject::toString() + "." + mName;
}

const Enum::Table& Enum::tableOf(const std::type_info& type) {
    return tableOfClass(platform::Classes::infoOf(type));
}

const Enum* Enum::find(const Table& table, std::string_view name) {
    const auto found = table.find(name);
    return found == table.end() ? nullptr : found->second;
}

} // namespace brax
