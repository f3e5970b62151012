#pragma once

#include "brax/struct/TimeSpan.hpp"

namespace brax {

/// Something that advances frame by frame.
class IUpdateable {
public:
    virtual ~IUpdateable() = default;

    /// `dt` is shared by all who are updated in this frame, and only a clock may change it.
    virtual void update(TimeSpan& dt) = 0;
};

} // namespace brax
