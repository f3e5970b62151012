#pragma once

#include "zolt/ui/controls/BurnableCtrl.hpp"

namespace zolt {

/// A wooden block. It stands in the way like a wall until a fire reaches it.
class BurnieBlockCtrl : public BurnableCtrl {
public:
    void ignite() override;

protected:
    void setUp() override;
    void igniteSolidsOn(const TileCtrl& tile) override;
};

} // namespace zolt
