#pragma once

namespace brax {

/// Something that holds resources until it is told to let go of them.
class IDisposable {
public:
    virtual ~IDisposable() = default;

    virtual void dispose() = 0;
};

/// Sets the flag of something that may be disposed only once; fails if it is set already.
void markDisposed(bool& disposed);

} // namespace brax
