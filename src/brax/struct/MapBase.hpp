#pragma once

#include "brax/Base.hpp"
#include "brax/struct/Container.hpp"

namespace brax {

/// All of a map that does not depend on the types of its keys and values.
class MapBase : public Container {
protected:
    void requireUnlocked() const;
    [[noreturn]] static void failCollision(const std::string* key);
    [[noreturn]] static void failToCollect();
    /// Turns the stored value into a `CollisionList`, unless it is one, and appends the other.
    static void collect(Value& stored, Value added);
};

/// A `StringMap` or an `ObjectMap`, of any types.
template <class Map>
concept IMap = std::is_base_of_v<MapBase, Map>;

} // namespace brax
