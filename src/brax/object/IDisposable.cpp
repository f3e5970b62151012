/*
 * Turns a flag held by the caller into a one-time guard.
 */
#include "brax/object/IDisposable.hpp"

#include "brax/Base.hpp"

namespace brax {

void markDisposed(bool& disposed) {
    if (disposed) throw Error("Tried to dispose twice.");
    disposed = true;
}

} // namespace brax
