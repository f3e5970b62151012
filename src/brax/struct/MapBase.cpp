/*
 * Holds the failures and the collision handling that maps share, apart from their key and value
 * types.
 */
#include "brax/struct/MapBase.hpp"

#include "brax/diagnostics/Diagnostics.hpp"
#include "brax/struct/CollisionList.hpp"
#include "platform/data/Errors.hpp"

namespace brax {

void MapBase::requireUnlocked() const {
    Diagnostics::assertFatal(!isLocked(), "Cannot modify locked map.");
}

void MapBase::failCollision(const std::string* key) {
    throw Error(key ? "Map collision detected: " + *key : "Map collision detected");
}

void MapBase::failToCollect() {
    throw platform::TypeError("A map of typed values cannot hold a CollisionList.");
}

void MapBase::collect(Value& stored, Value added) {
    // The first collision wraps the old value and later ones only append: A, then B, then C ends
    // as one list of A, B, C.
    if (!stored.as<CollisionList>()) stored = make<CollisionList>(std::vector(1, stored));
    stored.as<CollisionList>()->items.push_back(std::move(added));
}

} // namespace brax
