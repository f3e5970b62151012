/*
 * Hit-tests the things in the room on each pointer move and shows the matching page in the help
 * box, or closes the box when nothing with a page lies there. `initObjects` stores pointers to the
 * level's lists and starts listening to the stage; `pageAt` then searches those lists afresh for
 * every move. A page may carry a colour, which is painted onto its picture after the box has been
 * switched to it. `destroy` must run before the lists go, since a later move would still read
 * them.
 */
#include "zolt/ui/controls/HelpSystem.hpp"

#include "brax/display/DisplayUtils.hpp"
#include "platform/display/Stage.hpp"
#include "zolt/Zirez.hpp"
#include "zolt/model/GameData.hpp"
#include "zolt/model/Puddle.hpp"
#include "zolt/model/Swatches.hpp"
#include "zolt/ui/controls/AvatarCtrl.hpp"
#include "zolt/ui/controls/BurnerCtrl.hpp"
#include "zolt/ui/controls/BurnieBlockCtrl.hpp"
#include "zolt/ui/controls/CubeCtrl.hpp"
#include "zolt/ui/controls/CubeDispenserCtrl.hpp"
#include "zolt/ui/controls/CubeOverlay.hpp"
#include "zolt/ui/controls/FlameSwitchCtrl.hpp"
#include "zolt/ui/controls/TileCtrl.hpp"

namespace zolt {

using platform::MouseEvent;
using platform::Point;

namespace {

// A null object counts as not being there, so callers need no check of their own.
bool liesAt(const platform::DisplayObject* object, Point point) {
    return object && object->hitTestPoint(point, true);
}

template <class Objects>
auto* firstAt(const Objects& objects, Point point) {
    for (const auto& object : objects)
        if (liesAt(&*object, point)) return &*object;
    // Both returns must have the same type for `auto`. The call to `first` is inside `decltype`
    // and never runs, so an empty list is fine here.
    return static_cast<decltype(&*objects.first())>(nullptr);
}

template <class Objects>
bool anyLiesAt(const Objects& objects, Point point) {
    return firstAt(objects, point) != nullptr;
}

/// For the pages that speak of clicks or of touches.
std::string forDevice(const std::string& page) {
    return Zirez::instance()->isMobile() ? page + "Mobile" : page;
}

} // namespace

HelpSystem::HelpSystem(platform::MovieClip& infoClip, std::function<bool()> isEarlyLevels,
                       std::function<bool()> isMenuOpen)
    : mInfoClip(infoClip), mIsEarlyLevels(std::move(isEarlyLevels)), mIsMenuOpen(std::move(isMenuOpen)) {}

void HelpSystem::initObjects(const AvatarCtrl& avatar, const Things<platform::MovieClip>& portals,
                             const Things<CubeCtrl>& cubes, const platform::DisplayObject& couplerBtn,
                             const Things<Puddle>& puddles, const Things<CubeDispenserCtrl>& dispensers,
                             const Things<BurnerCtrl>& burners, const Things<FlameSwitchCtrl>& flameSwitches,
                             const Things<BurnieBlockCtrl>& burnieBlocks) {
    mAvatar = &avatar;
    mPortals = &portals;
    mCubes = &cubes;
    mCouplerBtn = &couplerBtn;
    mDispensers = &dispensers;
    mBurners = &burners;
    mFlameSwitches = &flameSwitches;
    mBurnieBlocks = &burnieBlocks;
    updatePuddles(puddles);
    Zirez::instance()->stage().addEventListener(MouseEvent::MOUSE_MOVE, this, &HelpSystem::onMouseMove);
}

void HelpSystem::destroy() {
    Zirez::instance()->stage().removeEventListeners(this);
    close();
}

void HelpSystem::updateContent(const std::string& page) {
    // When the room is covered the box is left as it is, neither opened nor switched to another
    // page.
    if (GameData::somethingOverScreen() || mIsMenuOpen()) return;
    // This jumps straight to the open state, even from the middle of the closing animation.
    mInfoClip.stopAt("on");
    mInfoClip.clip("content_mc").stopAt(page);
}

void HelpSystem::onMouseMove(MouseEvent& event) {
    if (!GameData::HELP_ON) return;
    const Page page = pageAt(event.stagePoint);
    if (page.name.empty()) return close();
    // The page must be switched before it is painted, because `paintPicture` looks for the tint
    // clips in the content now showing.
    updateContent(page.name);
    paintPicture(page);
}

// A switch or a burner is drawn in the colour of the one pointed at.
void HelpSystem::paintPicture(const Page& page) const {
    auto& content = mInfoClip.clip("content_mc");
    // `updateContent` may have refused the page. The content then still shows another one, whose
    // picture must not take this colour.
    if (!page.colorIDX || content.currentLabel() != page.name) return;
    for (const char* part : {"picture_mc.tint_mc", "picture_mc.pilotTint_mc"})
        if (auto* tint = content.findChild<platform::DisplayObject>(part))
            brax::DisplayUtils::tintClip(*tint, Swatches::colorOf(*page.colorIDX), false);
}

// Where things overlap, the one that is tried first wins.
HelpSystem::Page HelpSystem::pageAt(Point point) const {
    if (liesAt(mAvatar, point)) return {forDevice("avatar")};
    if (liesAt(mCouplerBtn, point)) return {forDevice("coupler")};
    if (anyLiesAt(*mBurnieBlocks, point)) return {"woodenBox"};
    if (const auto* flameSwitch = firstAt(*mFlameSwitches, point))
        return {"burnerSwitch", flameSwitch->colorIDX};
    if (const auto* burner = firstAt(*mBurners, point)) return {"burner", burner->colorIDX};
    if (anyLiesAt(*mDispensers, point)) return {forDevice("dispenser")};
    if (anyLiesAt(*mPortals, point)) return {"exit"};
    // In the early levels cubes get no page, and the search goes on to the puddles beneath them.
    if (!mIsEarlyLevels()) {
        for (const auto& cube : *mCubes)
            if (liesAt(cube->cubeOverlayRef.get(), point))
                return {forDevice(cube->isFlammable ? "flameCube" : "cube")};
    }
    for (const auto& puddle : *sPuddles)
        if (anyLiesAt(puddle->tiles, point)) return {puddle->substanceType};
    return {};
}

void HelpSystem::close() {
    const std::string_view label = mInfoClip.currentLabel();
    // The pointer moves over empty floor many times in a row. A box that is already closing or
    // closed is left alone, so that its animation doesn't start over with each move.
    if (label == "on" || label == "toOn") mInfoClip.playFrom("toOff");
}

} // namespace zolt
