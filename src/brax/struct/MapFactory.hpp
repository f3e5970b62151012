#pragma once

namespace brax {

/// Makes a map from its class.
class MapFactory {
public:
    MapFactory() = delete;

    template <class Map>
    static Map newMap() {
        return Map();
    }
};

} // namespace brax
