/*
 * Defines the two modes, which DisplayObjectLoader tells apart by address: CURRENT sets the flag
 * in its loader context, DEFAULT leaves it false.
 */
#include "brax/content/loaders/SecurityDomainMode.hpp"

#include "platform/data/ClassBuilder.hpp"

namespace brax {

const SecurityDomainMode SecurityDomainMode::DEFAULT{"default"};
const SecurityDomainMode SecurityDomainMode::CURRENT{"current"};

void SecurityDomainMode::describe(ClassBuilder<SecurityDomainMode>& type) {
    type.name("com.ostrel.brax.content.loaders::SecurityDomainMode").extends<Enum>();
}

} // namespace brax
