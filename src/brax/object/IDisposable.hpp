#pragma once

namespace brax {

/// Something that holds resources until it is told to let go of them.
class IDisposable {
public:
    virtual ~IDisposable() = default;

    virtual void dispose() = 0;
};

} // namespace brax
