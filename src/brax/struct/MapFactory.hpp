#pragma once

#include "brax/struct/MapBase.hpp"

namespace brax {

/// Makes a map from its class.
class MapFactory {
public:
    MapFactory() = delete;

    template <IMap Map>
    static Map newMap() {
        return Map();
    }
};

} // namespace brax
