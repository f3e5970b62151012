/*
 * Registers the sequence type under the name "Vector" for class lookups.
 */
#include "platform/data/Vector.hpp"

#include "platform/data/ClassBuilder.hpp"

namespace platform {

void Vector::describe(ClassBuilder<Vector>& type) {
    type.name("Vector");
}

} // namespace platform
