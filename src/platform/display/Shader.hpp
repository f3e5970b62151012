#pragma once

#include <string>
#include <string_view>

#include "platform/core/Object.hpp"

namespace platform {

/// A compiled pixel shader, in SPIR-V. The runtime checks and holds it; the renderer runs no shaders.
class Shader : public Object {
public:
    /// An error for bytes that are no shader program.
    explicit Shader(std::string_view byteCode);

    const std::string& byteCode() const { return mByteCode; }

private:
    std::string mByteCode;
};

} // namespace platform
