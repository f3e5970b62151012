/*
 * Leads the player through the pages of a lesson and then closes the overlay around them. The
 * voice-overs are looked up first and page one is spoken; each further click turns a page, and
 * turning past the last one or skipping starts the overlay's closing animation. The rest waits for
 * the overlay's "off" frame, where the room is uncovered, movement resumes and the caller gets the
 * objective's voice-over. `setParent` must have run before a click can close anything, because the
 * closing steps use the overlay it finds.
 */
#include "zolt/ui/controls/HalvidCtrl.hpp"

#include "platform/input/MouseEvent.hpp"
#include "zolt/Zirez.hpp"
#include "zolt/model/GameData.hpp"
#include "zolt/model/LevelData.hpp"
#include "zolt/ui/screens/GameplayScreen.hpp"
#include "zolt/utils/VoiceOver.hpp"

namespace zolt {

using platform::MouseEvent;

namespace {

constexpr std::string_view CONTINUE_BUTTON = "tutHalvidContinueBtn_mc";
constexpr std::string_view SKIP_BUTTON = "tutHalvidSkipBtn_mc";

/// The voice-overs of a lesson that speaks of touches.
struct TabletLesson {
    const char* fileID;
    const char* firstPage;
    const char* secondPage;
    const char* objective;
};

constexpr TabletLesson TABLET_LESSONS[] = {
    {"tutMobile_1ID", "tutMobile_01_02", "tut_01_03", "tutMobile_01_01"},
    {"tutMobile_3ID", "tutMobile_03_02", "tut_03_03", "tut_03_01"},
};

std::string pageName(int page) {
    return "overlay_" + std::to_string(page);
}

} // namespace

void HalvidCtrl::setUp() {
    GuiControl::setUp();
    pages().addEventListener(MouseEvent::CLICK, this, &HalvidCtrl::turnPage);
    clip(CONTINUE_BUTTON).addEventListener(MouseEvent::CLICK, this, &HalvidCtrl::turnPage);
    clip(SKIP_BUTTON).addEventListener(MouseEvent::CLICK, this, &HalvidCtrl::skip);
}

void HalvidCtrl::init(const std::string& fileID, DoneCallback onDone) {
    findVoiceOvers(fileID);
    if (!mPageVoiceOvers.isEmpty()) speakPage();
    mOnDone = std::move(onDone);
}

// A tablet lesson is tried first and ends the search, so the level data is not read for it.
// Otherwise a record is filed under its whole type name, which must read exactly like "overlay_2"
// for `speakPage` to find it.
void HalvidCtrl::findVoiceOvers(const std::string& fileID) {
    mPageVoiceOvers.clear();
    for (const TabletLesson& lesson : TABLET_LESSONS) {
        if (fileID != lesson.fileID) continue;
        mPageVoiceOvers.add(pageName(1), lesson.firstPage);
        mPageVoiceOvers.add(pageName(2), lesson.secondPage);
        mObjectiveVoiceOver = lesson.objective;
        return;
    }
    for (const auto& [id, record] : *GameData::levelData) {
        if (record->fileID != fileID) continue;
        if (record->typeName.find("overlay") != std::string::npos)
            mPageVoiceOvers.add(record->typeName, record->vo);
        else if (record->typeName.find("objective") != std::string::npos)
            mObjectiveVoiceOver = record->vo;
    }
}

void HalvidCtrl::setMobileText() {
    pages().clip("text_mc").stopAt(Zirez::instance()->isMobile() ? "mobile" : "normal");
}

void HalvidCtrl::setParent() {
    // The overlay is expected two levels up: the parent is the mount, and the mount's parent must
    // be a GuiControl.
    mOverlay = parent() ? dynamic_cast<GuiControl*>(parent()->parent()) : nullptr;
    if (!mOverlay) throw Error("The guide's panel is not mounted in an overlay.");
    GameData::cover(this);
    mOverlay->addFrameDelegate("off", this, &HalvidCtrl::onOverlayOff);
}

void HalvidCtrl::speakPage() {
    const std::string id = mPageVoiceOvers.getValue(pageName(currFrame));
    if (id.empty())
        VoiceOver::stop();
    else
        VoiceOver::play(id);
}

void HalvidCtrl::turnPage() {
    // With three pages, the third click raises `currFrame` from 3 to 4, which is past the end and
    // closes the overlay.
    if (++currFrame > pages().totalFrames()) {
        setMouseInput(false);
        playFrom("toOff");
        closeOverlay();
        return;
    }
    playFrom("toOn");
    pages().stopAt(currFrame);
    speakPage();
}

void HalvidCtrl::skip() {
    closeOverlay();
    VoiceOver::stop();
    mPageVoiceOvers.clear();
}

void HalvidCtrl::closeOverlay() {
    // The listeners go before the animation starts, so that clicks during it can't turn a page or
    // start the closing again.
    for (auto* target : {&pages(), &clip(CONTINUE_BUTTON), &clip(SKIP_BUTTON)})
        target->removeEventListener(MouseEvent::CLICK, this);
    mOverlay->playFrom("toOff");
}

void HalvidCtrl::onOverlayOff() {
    GameData::uncover(this);
    mOverlay->removeFrameDelegate("off", this);
    VoiceOver::stop();
    GameplayScreen::instance()->resumeMovement();
    mOnDone(mObjectiveVoiceOver);
    // If the overlay has no parent by now, perhaps because the callback took it out, `onOff` is
    // not triggered.
    if (!mOverlay->parent()) return;
    std::exchange(mOverlay, nullptr)->removeFromParent();
    onOff.trigger();
}

} // namespace zolt
