/*
 * Finds a policy by its exact, case-sensitive name and returns the shared constant itself, not a
 * copy.
 */
#include "brax/struct/MapCollision.hpp"

#include <initializer_list>

namespace brax {

const MapCollision* MapCollision::lookup(std::string_view name) {
    for (const MapCollision* policy : {&DISCARD, &FAIL, &OVERWRITE, &ADD})
        if (policy->name() == name) return policy;
    return nullptr;
}

} // namespace brax
