#pragma once

#include "platform/input/KeyboardEvent.hpp"
#include "zolt/controllers/playerMovement/PlayerMovement.hpp"

namespace zolt {

class MouseMovement;

/// Walks the avatar with the arrow keys or W, A, S and D, for as long as one is held. It takes keys from the
/// moment it is made.
class KeyboardMovement : public PlayerMovement {
public:
    using PlayerMovement::PlayerMovement;

    /// Keys are ignored while the partner walks.
    void init(const MouseMovement& mouse) { mMouse = &mouse; }
    void destroy() { pause(); }
    /// Also forgets the held key, whose release it would miss.
    void pause() override;
    void resume() override;

    /// Whether a key is held.
    bool isInUse() const { return !mHeldDirection.empty(); }
    /// The developer console's command: presses "up", "down", "left" or "right". Any other text is ignored.
    void tabletMoveDir(const std::string& dir);

protected:
    void setUp() override;
    void continueRun() override;
    void resetWalkTween() override;

private:
    void listen();
    bool isBlocked() const;
    void onKeyDown(const platform::KeyboardEvent& event);
    void onKeyUp(const platform::KeyboardEvent& event);
    void releaseOnMobile();
    void moveDirection(std::string dir);
    /// The nearest cell with a floor in that direction, or null.
    TileCtrl* buildTravelList(std::string_view dir) const;
    /// Goes on in the direction of the key that is held, if one is.
    void updateNewDirection();

    const MouseMovement* mMouse = nullptr;
    /// The keys that went down while it listened, and are not known to be up. A key held since before, as
    /// from the room before, walks only once it is pressed again.
    std::vector<int> mPressedKeys;
    /// Empty when none is. One is enough, since each key that goes down lets go of the one before.
    std::string mHeldDirection;
};

} // namespace zolt
