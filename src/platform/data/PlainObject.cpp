/*
 * Keeps members in a vector and their positions in a `KeyIndex`. Both must change together, or
 * names would lead to the wrong values. Setting an existing member keeps its place.
 */
#include "platform/data/PlainObject.hpp"

#include "platform/data/ClassBuilder.hpp"

namespace platform {

void PlainObject::describe(ClassBuilder<PlainObject>& type) {
    type.name("Object");
}

Value PlainObject::get(std::string_view name) const {
    const auto index = mIndex.find(name);
    return index ? mMembers[*index].second : Value();
}

void PlainObject::set(std::string_view name, Value value) {
    if (const auto index = mIndex.find(name)) {
        mMembers[*index].second = std::move(value);
    } else {
        mIndex.append(name);
        mMembers.emplace_back(name, std::move(value));
    }
}

void PlainObject::remove(std::string_view name) {
    const auto index = mIndex.find(name);
    if (!index) return;
    // Shifts the later positions down, matching the vector's erase below; `index` is a copy and
    // stays usable.
    mIndex.erase(name);
    mMembers.erase(mMembers.begin() + static_cast<std::ptrdiff_t>(*index));
}

} // namespace platform
