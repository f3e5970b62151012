#pragma once

#include "platform/core/Object.hpp"

namespace platform {

class CodeDomain;

/// Where a loaded movie is put.
struct LoaderContext {
    /// Null for a new child of the program's.
    Ref<CodeDomain> codeDomain;
    /// Whether it joins the program's security domain whatever its origin. Every file that the runtime
    /// loads has the program's origin, so both choices come to the same.
    bool joinsSecurityDomain = false;
};

} // namespace platform
