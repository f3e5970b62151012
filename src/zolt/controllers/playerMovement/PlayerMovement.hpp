#pragma once

#include "brax/animation/PropTween.hpp"
#include "zolt/utils/GridUtils.hpp"

namespace zolt {

class AvatarCtrl;

/// The rules of one step of the avatar: the push, the pull, the walk, and what the cell that it reaches does
/// to it. The keyboard and the mouse controller choose the steps.
class PlayerMovement : public Object {
public:
    /// How long one step takes, in seconds.
    static constexpr double MOVE_SEC_SPEED = 0.2;

    struct Cell {
        int x = 0;
        int y = 0;
    };

    enum class Shift { PUSH, PULL };

    /// `cubes` is the room's own list, so that cubes which come and go are seen at once.
    PlayerMovement(Ref<AvatarCtrl> avatar, const CubeList& cubes)
        : mAvatar(std::move(avatar)), mCubes(cubes) {}

    /// With one of the hurts of `GameData`.
    brax::Action<std::string> onAvatarHurt;
    /// A step has ended on a lift.
    brax::Action<> onWin;
    /// The walk of the present step; null while idle.
    Ref<brax::PropTween> walkTween;
    /// The cubes that the present or the last step pushed and pulled.
    Ref<CubeCtrl> currPushCube;
    Ref<CubeCtrl> currPullCube;
    /// The cell that the present step ends on.
    TileCtrl* currEndTile = nullptr;
    /// One is picked at random for each push or pull, and for each arrival.
    const brax::List<std::string> pushPullSounds{"pushPull1", "pushPull2", "pushPull3", "pushPull4"};
    const brax::List<std::string> playerMoveSounds{"move1", "move2", "move3", "move4"};

    // These only detach and attach the input; a step under way goes on.
    virtual void pause() {}
    virtual void resume() {}
    /// Advances the walk. A step ends inside this call.
    void update(brax::TimeSpan& dt);

    /// Nothing unless `dir` is one of the four main directions. The cell need not have a floor.
    static std::optional<Cell> getNeighborCoordsByDir(const TileCtrl& tile, std::string_view dir);
    CubeCtrl* getCubeByGridIdx(int x, int y) const;

    /// Whether neither a wall nor a wooden block closes that side of the avatar's cell.
    bool canMove(std::string_view dir) const;
    bool canPush(const TileCtrl* dest, const TileCtrl& from, std::string_view dir) const;
    bool canPull(const TileCtrl& from, std::string_view dir) const;
    bool tryPushCode(TileCtrl* dest, std::string_view dir);
    void tryPullCode(std::string_view dir);
    /// Moves the pushed or the pulled cube; gas follows it, and a lit burner sets fire to it.
    void shiftCube(TileCtrl& dest, Shift mode);

protected:
    AvatarCtrl& avatar() const { return *mAvatar; }
    /// The direction of the present run of steps.
    const std::string& currDir() const { return mCurrDir; }
    /// Turns the avatar for a run of steps.
    void turnTo(const std::string& dir);
    /// False when a cube that cannot be pushed ends the run instead.
    bool startStep(TileCtrl& next);
    /// A step has ended and nothing has stopped the run. Its finished walk has not been dropped yet.
    virtual void continueRun() { resetWalkTween(); }
    /// Drops the walk, so that a new run may start.
    virtual void resetWalkTween();
    void setOverlayInput(bool enabled) const;

private:
    static bool canShift(const CubeCtrl* cube, const TileCtrl& from, std::string_view dir);
    void tweenBetween(TileCtrl& next);
    void onWalkTweenFinished();
    TileCtrl& arrive();

    Ref<AvatarCtrl> mAvatar;
    const CubeList& mCubes;
    std::string mCurrDir;
};

} // namespace zolt
