#include "platform/core/OwnerRef.hpp"

namespace platform {

OwnerRef::OwnerRef(const Object* owner) : mOwner(owner) {
    if (!owner) return;
    if (!owner->mLifeToken) owner->mLifeToken = std::make_shared<char>();
    mLifeToken = owner->mLifeToken;
}

Ref<const void> OwnerRef::pin() const {
    if (mLifeToken.expired()) return nullptr;

    // The token outlasts the destructors of derived classes, so a shared owner is asked itself.
    const Weak<const Object> self = mOwner->weak_from_this();
    const bool isShared = self.owner_before(Weak<void>()) || Weak<void>().owner_before(self);
    if (isShared) return self.lock();

    // Any other owner cannot be kept, and holding its token would make it seem alive after its end.
    return {Ref<void>(), mOwner};
}

} // namespace platform
