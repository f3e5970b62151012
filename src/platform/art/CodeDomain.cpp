/*
 * Looks a name up in the parent before its own definitions, so a child can add names but not
 * override inherited ones; the `current` domain asks the program's described classes before
 * either.
 */
#include "platform/art/CodeDomain.hpp"

#include "platform/data/Classes.hpp"

namespace platform {

const Ref<CodeDomain>& CodeDomain::current() {
    static const auto domain = make<CodeDomain>();
    return domain;
}

void CodeDomain::define(const Ref<Definition>& definition) {
    Weak<Definition>& entry = mDefinitions[definition->name()];
    // An expired entry counts as free, so a name can be defined anew.
    if (entry.expired()) entry = definition;
}

Ref<Definition> CodeDomain::find(std::string_view name) const {
    if (this == current().get()) {
        if (const ClassRef type = Classes::find(name))
            return make<Definition>(type.name(), [type] { return type.newInstance(); });
    }
    if (auto inherited = mParent ? mParent->find(name) : nullptr) return inherited;
    const auto entry = mDefinitions.find(name);
    return entry == mDefinitions.end() ? nullptr : entry->second.lock();
}

} // namespace platform
