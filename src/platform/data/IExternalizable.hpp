#pragma once

namespace platform {

class ByteArray;

/// An object that writes and reads its own body in the binary object form.
class IExternalizable {
public:
    virtual ~IExternalizable() = default;

    virtual void writeExternal(ByteArray& output) const = 0;
    virtual void readExternal(ByteArray& input) = 0;
};

} // namespace platform
