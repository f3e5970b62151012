#pragma once

#include <string_view>

namespace brax {

/// What `add` of a map does when the key already holds a value.
class MapCollision {
public:
    /// The old value stays.
    static const MapCollision DISCARD;
    /// An error; the old value stays.
    static const MapCollision FAIL;
    static const MapCollision OVERWRITE;
    /// Both stay, in a `CollisionList`. Only a map of `Value`s can hold one.
    static const MapCollision ADD;

    /// Null when no policy has the name.
    static const MapCollision* lookup(std::string_view name);

    std::string_view name() const { return mName; }
    friend bool operator==(const MapCollision&, const MapCollision&) = default;

private:
    constexpr explicit MapCollision(std::string_view name) : mName(name) {}

    std::string_view mName;
};

inline constexpr MapCollision MapCollision::DISCARD{"discard"};
inline constexpr MapCollision MapCollision::FAIL{"fail"};
inline constexpr MapCollision MapCollision::OVERWRITE{"overwrite"};
inline constexpr MapCollision MapCollision::ADD{"add"};

} // namespace brax
