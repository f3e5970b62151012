#pragma once

#include "brax/struct/List.hpp"
#include "brax/ui/GuiControl.hpp"
#include "zolt/Base.hpp"

namespace zolt {

class TileCtrl;

/// Something that stands on a cell and can catch fire: a cube or a wooden block.
///
/// Its fire covers its own cell and those of the eight around it that an open path joins to it. The frames of
/// the burning art decide when the fire is passed on, when it is out, and when the object is gone.
class BurnableCtrl : public brax::GuiControl {
public:
    /// Null once a cube has melted, or its level is gone.
    TileCtrl* parentTile = nullptr;
    /// A neighbouring fire has lit it.
    bool isOnFire = false;
    brax::List<TileCtrl*> tilesOnFire;
    /// Its fire has reached the avatar.
    brax::Action<std::string> onAvatarHurt;

    virtual void ignite() = 0;
    /// From `ignite` until its fire is out.
    bool isBurning() const { return mIsBurning; }
    /// Lights the flammable cubes, wooden blocks and gas within reach.
    void startChainReaction();

protected:
    /// Follows the stages of the fire in that art.
    void watchFire(brax::GuiControl& art);
    /// Plays the art and sets the cells on fire. The object has already left its cell.
    void burn(brax::GuiControl& art);

    /// Lights the cube and the block on a cell, each kind of object its own kind first.
    virtual void igniteSolidsOn(const TileCtrl& tile) = 0;
    static void igniteCubeOn(const TileCtrl& tile);
    static void igniteBlockOn(const TileCtrl& tile);

private:
    void catchFire();
    void keepInFront(const TileCtrl& tile) const;
    void burnAvatar();
    void putOut();

    bool mIsBurning = false;
};

} // namespace zolt
