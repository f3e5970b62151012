#pragma once

#include <vector>

#include "brax/struct/List.hpp"
#include "brax/ui/GuiControl.hpp"
#include "platform/runtime/Timer.hpp"
#include "zolt/Base.hpp"

namespace zolt {

class CubeCtrl;
class TileCtrl;

/// The gas of one cube. A plain gas vanishes with its puff. A flammable one then fills every cell that it can
/// reach, and stays until a flame makes it explode.
class Gas : public Object {
public:
    explicit Gas(Ref<CubeCtrl> cube);

    /// To be set before `release`.
    bool isFlammable = false;
    /// The cells that it covers.
    brax::List<TileCtrl*> tilesSpanned;
    /// It has exploded around the avatar.
    brax::Action<std::string> onAvatarHurt;

    TileCtrl& startTile() const { return mStartTile; }
    /// Whether it is still to puff, spread, try the burners or finish exploding.
    bool isBusy() const;
    bool isExploding() const { return mIsExploding; }
    /// The other clouds that its last spread met.
    const std::vector<Gas*>& cloudsReached() const { return mCloudsReached; }

    /// Takes the cube off the grid and starts the puff.
    void release();
    void cover(TileCtrl& tile);
    /// Spreads again, over the grid as it is now, becomes one with every cloud that it meets, and explodes if
    /// that brings it to a lit burner.
    void recalculateGas();
    /// Lets the gas that covers a freed cell spread from it, or else the first gas that borders on it flow
    /// in.
    static void flowInto(const TileCtrl& freed);
    /// Hands all that it covers and borders on to the other gas. If it was exploding, the other goes on with
    /// that explosion and is to light the rest of its cells.
    void mergeInto(Gas& other);

    void checkForBurner();
    void igniteGasTiles();

private:
    static constexpr double IGNITION_WAIT_MS = 1000;

    void showPuff();
    void onPuffEnd();
    void spread();
    void onExplosionEnd();

    Ref<CubeCtrl> mCube;
    TileCtrl& mStartTile;
    /// The cells of the cubes and of the wooden blocks that it has met while spreading.
    brax::List<TileCtrl*> mCubeTiles;
    brax::List<TileCtrl*> mBlockTiles;
    std::vector<Gas*> mCloudsReached;
    /// The gas of which it has become a part, or null.
    Gas* mMergedInto = nullptr;
    Ref<platform::Timer> mIgnitionWait = make<platform::Timer>(IGNITION_WAIT_MS, 1);
    /// Null except while it plays.
    Ref<brax::GuiControl> mPuff;
    bool mIsExploding = false;
};

} // namespace zolt
