/*
 * Defines the three modes as single objects. DisplayObjectLoader compares modes by address, so a
 * copy with the same name would match none of them.
 */
#include "brax/content/loaders/ApplicationDomainMode.hpp"

#include "platform/data/ClassBuilder.hpp"

namespace brax {

const ApplicationDomainMode ApplicationDomainMode::CURRENT{"current"};
const ApplicationDomainMode ApplicationDomainMode::ISOLATED{"isolated"};
const ApplicationDomainMode ApplicationDomainMode::CHILD{"child"};

void ApplicationDomainMode::describe(ClassBuilder<ApplicationDomainMode>& type) {
    type.name("com.ostrel.brax.content.loaders::ApplicationDomainMode").extends<Enum>();
}

} // namespace brax
