#pragma once

#include "brax/struct/Enum.hpp"

namespace brax {

/// The code domain into which a movie is loaded.
class ApplicationDomainMode final : public EnumOf<ApplicationDomainMode> {
public:
    /// The program's own: the movie's classes join the program's.
    static const ApplicationDomainMode CURRENT;
    /// A new one that sees nothing of the program.
    static const ApplicationDomainMode ISOLATED;
    /// A new one that sees the program's classes and keeps its own apart.
    static const ApplicationDomainMode CHILD;

    static void describe(ClassBuilder<ApplicationDomainMode>& type);

    using EnumOf::EnumOf;
};

} // namespace brax
