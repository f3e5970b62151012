#pragma once

#include <functional>
#include <optional>

#include "brax/struct/List.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/input/MouseEvent.hpp"
#include "zolt/Base.hpp"

namespace zolt {

class AvatarCtrl;
class BurnerCtrl;
class BurnieBlockCtrl;
class CubeCtrl;
class CubeDispenserCtrl;
class FlameSwitchCtrl;
class Puddle;

/// Shows in the help box the page of whatever the pointer rests on. It serves one build of a level.
class HelpSystem : public Object {
public:
    template <class T>
    using Things = brax::List<Ref<T>>;

    HelpSystem(platform::MovieClip& infoClip, std::function<bool()> isEarlyLevels,
               std::function<bool()> isMenuOpen);

    /// Starts to follow the pointer. Nothing is copied, so that what joins or leaves a list is seen at once:
    /// all of it must last until `destroy`.
    void initObjects(const AvatarCtrl& avatar, const Things<platform::MovieClip>& portals,
                     const Things<CubeCtrl>& cubes, const platform::DisplayObject& couplerBtn,
                     const Things<Puddle>& puddles, const Things<CubeDispenserCtrl>& dispensers,
                     const Things<BurnerCtrl>& burners, const Things<FlameSwitchCtrl>& flameSwitches,
                     const Things<BurnieBlockCtrl>& burnieBlocks);
    /// Stops following the pointer, and closes the box.
    void destroy();

    /// Opens the box at that page, unless a panel or the pause menu covers the room.
    void updateContent(const std::string& page);
    /// Replaces the puddle list, which all hover helps share.
    static void updatePuddles(const Things<Puddle>& puddles) { sPuddles = &puddles; }

private:
    struct Page {
        /// Empty when nothing there has a page.
        std::string name;
        /// The swatch of a switch or a burner, which may be `Swatches::NO_COLOR`.
        std::optional<int> colorIDX;
    };

    void onMouseMove(platform::MouseEvent& event);
    Page pageAt(platform::Point point) const;
    void paintPicture(const Page& page) const;
    void close();

    static inline const Things<Puddle>* sPuddles = nullptr;

    platform::MovieClip& mInfoClip;
    std::function<bool()> mIsEarlyLevels;
    std::function<bool()> mIsMenuOpen;
    const AvatarCtrl* mAvatar = nullptr;
    const platform::DisplayObject* mCouplerBtn = nullptr;
    const Things<platform::MovieClip>* mPortals = nullptr;
    const Things<CubeCtrl>* mCubes = nullptr;
    const Things<CubeDispenserCtrl>* mDispensers = nullptr;
    const Things<BurnerCtrl>* mBurners = nullptr;
    const Things<FlameSwitchCtrl>* mFlameSwitches = nullptr;
    const Things<BurnieBlockCtrl>* mBurnieBlocks = nullptr;
};

} // namespace zolt
