/*
 * Gives records their default behaviour by delegating: disposal to the flag check, cloning to
 * ObjectUtils, and storage to AMF, which works on the object's properties.
 */
#include "brax/object/ManagedObject.hpp"

#include "brax/content/AMF.hpp"
#include "brax/object/ObjectUtils.hpp"

namespace brax {

void ManagedObject::describe(ClassBuilder<ManagedObject>& type) {
    type.name("com.ostrel.brax.object::ManagedObject");
}

void ManagedObject::dispose() {
    // Throws on a second call, so an override that calls this first does not release its own
    // resources twice.
    markDisposed(mDisposed);
}

std::string ManagedObject::toString() const {
    return ClassRef::of(*this).localName();
}

Ref<Object> ManagedObject::clone() const {
    return ObjectUtils::newInstance(this).as<Object>();
}

Ref<Object> ManagedObject::cloneDeep() const {
    return ObjectUtils::copy(this).as<Object>();
}

void ManagedObject::writeExternal(ByteArray& output) const {
    AMF::writeProperties(*this, output);
}

void ManagedObject::readExternal(ByteArray& input) {
    AMF::readProperties(*this, input);
}

} // namespace brax
