#pragma once

#include "brax/actions/Action.hpp"
#include "platform/display/Sprite.hpp"
#include "zolt/utils/GridUtils.hpp"

namespace zolt {

/// Melts cubes. The new liquid joins all the puddles that it touches into one, whose pH is decided by a vote
/// of acid against base.
class LiquidChange : public Object {
public:
    /// The puddle list is changed in place.
    LiquidChange(platform::Sprite& liquidLayer, Ref<PuddleList> puddles)
        : mLiquidLayer(liquidLayer), mPuddles(std::move(puddles)) {}

    /// The avatar stands in a puddle that has become harmful.
    brax::Action<std::string> onAvatarHurt;

    /// Makes the tile liquid, with the pH last chosen on the slider. Its cube has already left it.
    void meltCube(TileCtrl& tile);

private:
    static PuddleList puddlesTouching(TileCtrl& tile);
    static Ref<Puddle> findResultingType(const Ref<Puddle>& melted, const PuddleList& touched);
    static Ref<Puddle> mixTwoPuddles(const Puddle& first, const Puddle& second);
    static int getFinalPH(const Puddle& first, const Puddle& second);
    void renumberPuddles();
    void renewView(TileCtrl& tile, const Puddle& puddle);

    platform::Sprite& mLiquidLayer;
    Ref<PuddleList> mPuddles;
};

} // namespace zolt
