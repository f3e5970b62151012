#pragma once

#include "platform/core/Object.hpp"

namespace platform {

/// Names the owner of a callback and knows whether it still exists, without keeping it alive. The owner
/// may be shared, a member, a local or a static, and may still be in its constructor.
class OwnerRef {
public:
    OwnerRef() = default;
    explicit OwnerRef(const Object* owner);

    /// Null once the owner is gone. While the result is held, a shared owner stays alive.
    Ref<const void> pin() const;

    bool isAlive() const { return pin() != nullptr; }
    bool is(const Object* owner) const { return mOwner == owner && !mLifeToken.expired(); }

    /// The owner, or null once it is gone.
    const Object* get() const { return isAlive() ? mOwner : nullptr; }

private:
    const Object* mOwner = nullptr;
    Weak<const void> mLifeToken;
};

} // namespace platform
