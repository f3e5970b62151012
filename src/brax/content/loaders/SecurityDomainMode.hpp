#pragma once

#include "brax/struct/Enum.hpp"

namespace brax {

/// The security domain into which a movie is loaded.
class SecurityDomainMode final : public EnumOf<SecurityDomainMode> {
public:
    /// That of the movie's origin.
    static const SecurityDomainMode DEFAULT;
    /// The program's own.
    static const SecurityDomainMode CURRENT;

    static void describe(ClassBuilder<SecurityDomainMode>& type);

    using EnumOf::EnumOf;
};

} // namespace brax
