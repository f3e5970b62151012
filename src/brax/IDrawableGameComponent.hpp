#pragma once

#include "brax/IGameComponent.hpp"

namespace brax {

/// A component that also shows its state, once all components have been updated.
class IDrawableGameComponent : public IGameComponent {
public:
    virtual void draw() = 0;
};

} // namespace brax
