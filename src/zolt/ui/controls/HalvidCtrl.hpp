#pragma once

#include "brax/struct/ObjectMap.hpp"
#include "brax/ui/GuiControl.hpp"
#include "zolt/Base.hpp"

namespace zolt {

/// The guide's pages for one lesson, each with its voice-over. The player turns them or skips them.
///
/// Its maker calls `init`, mounts it in the `mount_mc` of an intro overlay, and then calls `setParent`.
class HalvidCtrl : public brax::GuiControl {
public:
    /// Is given the voice-over id of the level's objective, or an empty text when there is none.
    using DoneCallback = Callback<const std::string&>;

    /// The overlay has closed and has been removed.
    brax::Action<> onOff;
    int currFrame = 1;

    /// Finds the voice-overs of `fileID` (a level's name, a tablet table or "FlammabilityID") and speaks the
    /// first. `onDone` runs when the overlay has closed.
    void init(const std::string& fileID, DoneCallback onDone = {});
    /// Shows the wording that suits the device.
    void setMobileText();
    /// Covers the room until the overlay in which it is mounted has closed.
    void setParent();

protected:
    void setUp() override;

private:
    platform::MovieClip& pages() const { return clip("switch_mc"); }
    void findVoiceOvers(const std::string& fileID);
    void speakPage();
    void turnPage();
    void skip();
    void closeOverlay();
    void onOverlayOff();

    brax::GuiControl* mOverlay = nullptr;
    /// From "overlay_1", "overlay_2" and so on to voice-over ids.
    brax::ObjectMap<std::string, std::string> mPageVoiceOvers;
    std::string mObjectiveVoiceOver;
    DoneCallback mOnDone;
};

} // namespace zolt
