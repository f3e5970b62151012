#pragma once

#include "brax/content/loaders/ApplicationDomainMode.hpp"
#include "brax/content/loaders/SecurityDomainMode.hpp"

namespace brax {

/// A loader that chooses the domains of the movie that it loads. Neither mode may be set to null.
class IDisplayObjectLoader {
public:
    virtual ~IDisplayObjectLoader() = default;

    virtual const ApplicationDomainMode* appDomain() const = 0;
    virtual void setAppDomain(const ApplicationDomainMode* mode) = 0;
    virtual const SecurityDomainMode* securityDomain() const = 0;
    virtual void setSecurityDomain(const SecurityDomainMode* mode) = 0;
};

} // namespace brax
