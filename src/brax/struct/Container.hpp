#pragma once

#include "brax/object/IDisposable.hpp"

namespace brax {

/// The lock and the once-only disposal that lists and maps share. It has nothing virtual, so a container
/// compiles only the operations that are used on it.
class Container {
public:
    /// Only `clear` of a map heeds the lock.
    void lock() { mLocked = true; }
    void unlock() { mLocked = false; }
    bool isLocked() const { return mLocked; }

    bool isDisposed() const { return mDisposed; }
    /// Fails the second time.
    void dispose() { markDisposed(mDisposed); }

private:
    bool mLocked = false;
    bool mDisposed = false;
};

} // namespace brax
