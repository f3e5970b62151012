#pragma once

#include "brax/sim/IUpdateable.hpp"

namespace brax {

/// A part of the game that is updated on every frame while it is enabled.
class IGameComponent : public IUpdateable {
public:
    virtual bool enabled() const = 0;
    virtual void setEnabled(bool enabled) = 0;
};

} // namespace brax
